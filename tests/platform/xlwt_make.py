# Writes a workbook with xlwt (another program's BIFF8 writer) for the reader's tests:
# a first sheet "Other", then "Data" with texts (Chinese, long), integers (RK/MULRK),
# floats, Booleans, a styled blank and a long shared-string table.
import sys

import xlwt

book = xlwt.Workbook(encoding="utf-8")
other = book.add_sheet("Other")
other.write(0, 0, "not this one")
sheet = book.add_sheet("Data")
sheet.write(0, 0, "ID")
sheet.write(0, 1, "名称")
sheet.write(0, 2, "Rate")
sheet.write(0, 3, "Flag")
style = xlwt.easyxf("pattern: pattern solid, fore_colour yellow")
for i in range(1, 3001):
    sheet.write(i, 0, i)
    sheet.write(i, 1, "材料%d号" % i + ("长" * (i % 50)))
    sheet.write(i, 2, i * 0.25)
    sheet.write(i, 3, i % 2 == 0)
sheet.write(3001, 0, 3001)
sheet.write(3001, 1, "定" * 20000)
sheet.write(3001, 2, "x" * 30000)
sheet.write(3001, 3, "", style)
book.save(sys.argv[1])
