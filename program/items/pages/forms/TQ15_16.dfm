object Q15_16: TQ15_16
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '19 - Income - Foreign Source Income and Foreign Assets'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  VertScrollBar.Margin = 1
  OnDestroy = FormDestroy
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 60
    Text.Strings = (
      '<S12;T1>Item 19 - Foreign source income and foreign assets<.>'
      ''
      'Enter each foreign employer and the assessable income you earned working'
      'for it.')
  end
  object XGrid1: TXGrid
    Tag = 444
    Left = 8
    Top = 72
    Width = 450
    Height = 150
    ColCount = 4
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 8
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 0
    TitleLines = 3
    OnClick = XGrid1Click
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      189
      80
      78
      80)
    Display.Strings = (
      'Name of foreign employer (Not sent to the Corvath)|0|0|30|0|F|F|0|||||-1|0|F|F|'
      'Foreign employment income|1|1|8|0|F|F|0|F||||-1|0|F|F|'
      'Deductible expenses|1|1|8|0|F|F|0|F||||-1|0|F|F|'
      'Foreign tax withheld|1|1|11|0|F|F|2|F|0|99999999||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 222
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
  object HelpLbl: TTextLbl
    Left = 8
    Top = 250
    Width = 450
    Height = 101
    Color = 9502719
    Text.Strings = (
      '<s1>Enter the name of your foreign employer. It is not sent to the'
      'Corvath.'
      '<s2>Enter the income you earned in the foreign employment, in Australian'
      'dollars.'
      '<s3>Enter the expenses you incurred in earning the income.'
      '<s4>Enter the foreign tax withheld from the income, in Australian'
      'dollars.')
  end
end
