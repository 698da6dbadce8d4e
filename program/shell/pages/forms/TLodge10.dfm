object Lodge10: TLodge10
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Non-Lodgment Advice'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 984
  VertScrollBar.Margin = 2
  OnDestroy = FormDestroy
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 20
    Font.Name = 'Arial'
    Font.Height = -12
    Text.Strings = (
      'If you do not have to send a tax return for <T1>future years<.>, state why below:')
  end
  object XGrid1: TXGrid
    Tag = 702
    Left = 8
    Top = 36
    Width = 450
    Height = 88
    ColCount = 1
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 4
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 0
    ColWidths = (
      425)
    Display.Strings = (
      'Reason|0|0|70|1830|F|F|0|||||-1|0|F|F|')
  end
  object TextLbl2: TTextLbl
    Left = 8
    Top = 200
    Width = 450
    Height = 149
    Font.Name = 'Arial'
    Font.Height = -12
    Color = 9502719
    CalculateHeight = True
    ParentBottomMargin = 8
    Text.Strings = (
      '<X10;T1>Reasons for not lodging in the future may include:<.><L12>'
      '<L10>'#149'  your annual taxable income in the future will be below the '
      '    tax-free threshold, $6,000 for 2001-2002, or'
      #149'  your only source of income in the future will be a Commonwealth'
      '   of Australia government pension or'
      #149'  you are moving overseas permanently.<L14>'
      '<L10>If your circumstances change in the future, you may need to lodge'
      'a tax return.')
  end
end
