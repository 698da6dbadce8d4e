object Q15_20: TQ15_20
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
    Height = 80
    Text.Strings = (
      '<S12;T1>Item 19 - Foreign source income and foreign assets<.>'
      ''
      'Enter each exempt lump sum and any exempt foreign employment income.'
      'You cannot claim a foreign tax credit on these amounts.')
  end
  object XGrid1: TXGrid
    Tag = 807
    Left = 8
    Top = 96
    Width = 450
    Height = 170
    ColCount = 2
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
      292
      137)
    Display.Strings = (
      'Description of payment'#13'(Not sent to the Corvath)|0|0|30|0|F|F|0|||||-1|0|F|F|'
      'Amount'#13'received|1|1|8|0|F|F|0|F||||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 266
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
end
