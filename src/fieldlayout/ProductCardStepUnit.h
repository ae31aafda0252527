#pragma once
// The stock windows' "产品库存资料" button: the product card of the list's current row, for a user
// with the browse right of "产品库存资料管理".

class TComponent;
class TControl;
class TKVChild;
class TKVQuery;
class TUpdateSQL;

// Nothing on an empty List; without the right its message; else the product layout opened (its
// default rows written into an empty table) once, and the card shown with Button disabled meanwhile.
void ShowProductCardOf(TComponent* Owner, TKVChild* Child, TKVQuery* List, TKVQuery* Layout, TUpdateSQL* LayoutUpdate,
                       TControl* Button);
