# Dumps sheet cells of a workbook as read by xlrd, one line per non-empty cell:
# "row<TAB>col<TAB>kind<TAB>value" with text as JSON. Used as the oracle of the tests.
import json
import sys

import xlrd

book = xlrd.open_workbook(sys.argv[1])
sheet = book.sheet_by_name(sys.argv[2])
out = []
for r in range(sheet.nrows):
    for c in range(sheet.ncols):
        cell = sheet.cell(r, c)
        if cell.ctype == xlrd.XL_CELL_EMPTY:
            continue
        if cell.ctype == xlrd.XL_CELL_TEXT:
            out.append("%d\t%d\ttext\t%s" % (r, c, json.dumps(cell.value, ensure_ascii=True)))
        elif cell.ctype == xlrd.XL_CELL_NUMBER:
            out.append("%d\t%d\tnumber\t%.17g" % (r, c, float(cell.value)))
        elif cell.ctype == xlrd.XL_CELL_BOOLEAN:
            out.append("%d\t%d\tboolean\t%d" % (r, c, int(cell.value)))
        else:
            out.append("%d\t%d\tother\t%r" % (r, c, cell.value))
with open(sys.argv[3], "w") as f:
    f.write("\n".join(out) + ("\n" if out else ""))
