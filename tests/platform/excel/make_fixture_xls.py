#!/usr/bin/python3
# Writes fixture.xls, the small compound-file workbook of the reader's tests (needs python3-xlwt).
import datetime
import xlwt

book = xlwt.Workbook(encoding="utf-8")
sheet = book.add_sheet("客户")
book.add_sheet("第二页").write(0, 0, "不读")
dates = xlwt.easyxf(num_format_str="YYYY-MM-DD")
for col, text in enumerate(["客户名称", "联系电话", "数量", "", "送水日期", "客户名称"]):
    if text:
        sheet.write(0, col, text)
sheet.write(1, 0, "张三")
sheet.write(1, 1, 13812345678)
sheet.write(1, 2, 12)
sheet.write(1, 3, "x")
sheet.write(1, 4, datetime.date(2024, 3, 5), dates)
sheet.write(1, 5, "dup")
sheet.write(2, 0, "李四")
sheet.write(2, 1, "010-1234")
sheet.write(2, 2, 12.5)
book.save("fixture.xls")
