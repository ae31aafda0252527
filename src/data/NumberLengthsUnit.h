#pragma once
// How long the numbers are that the system counts into its code columns: the insert items that
// write them and the columns that show and print them take their lengths from here. A period number
// is its period (a year's four digits, a month's six, a day's eight) followed by its sequence.

// A delivery bill number by BillNumberPeriod (0 by day, 1 by month, 2 by year): the day and a
// sequence of four, the month and a sequence of six, or the year and a sequence of seven.
int SellBillNumberLength(int Period);
// The longest delivery bill number, whichever period the bills are counted by.
int LongestSellBillNumber();
// A purchase bill number, counted by year: the year and a sequence of seven.
int StockBillNumberLength();
// A stocktaking number, counted by year: the year and a sequence of eight.
int EndproductCheckNumberLength();
