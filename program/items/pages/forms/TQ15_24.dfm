object Q15_24: TQ15_24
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
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 80
    Text.Strings = (
      '<S12;T1>Item 19 - Foreign source income and foreign assets<.>'
      ''
      'Enter each taxable lump sum you received on the termination of foreign'
      'employment or from a non-resident superannuation fund, with the foreign'
      'tax you paid on it.')
  end
  object XGrid1: TXGrid
    Tag = 844
    Left = 8
    Top = 96
    Width = 450
    Height = 170
    ColCount = 3
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 8
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 0
    TitleLines = 2
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      229
      99
      100)
    Display.Strings = (
      'Description'#13'(not sent to Corvath)|0|0|30|43114|F|F|0|||||-1|0|F|F|'
      'Gross Amount'#13'Received|1|1|8|0|F|F|0|F||||-1|0|F|F|'
      'Foreign'#13'Tax Paid|1|1|10|0|F|F|2|F||||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 266
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
end
