#pragma once
// The tables of the clients: the client master, the column map of the client import, and the
// documents and pictures of clients.

// Registers them in the schema catalogue (again: replaces the same tables).
void RegisterClientsSchema();
