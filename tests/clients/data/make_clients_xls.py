#!/usr/bin/python3
# Writes clients.xls, the small compound-file workbook of the client import's tests (needs python3-xlwt).
import datetime
import xlwt

book = xlwt.Workbook(encoding="utf-8")
sheet = book.add_sheet("客户")
dates = xlwt.easyxf(num_format_str="YYYY-MM-DD")
for col, text in enumerate(["客户名称", "联系电话", "送水日期", "客户地址", "不导入"]):
    sheet.write(0, col, text)
sheet.write(1, 0, "王五")
sheet.write(1, 1, 13812345678)
sheet.write(1, 2, datetime.date(2024, 3, 5), dates)
sheet.write(1, 3, "东一路1号")
sheet.write(1, 4, "x")
sheet.write(2, 0, "赵六")
sheet.write(2, 1, "222")
sheet.write(2, 2, "abc")
sheet.write(2, 3, "西二路2号")
sheet.write(4, 0, "钱七")
sheet.write(4, 1, "010-1234")
sheet.write(4, 3, "南三路3号")
book.save("clients.xls")
