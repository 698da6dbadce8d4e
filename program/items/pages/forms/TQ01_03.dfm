object Q01_03: TQ01_03
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Commonwealth Government Allowances and Payments'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  VertScrollBar.Margin = 2
  OnCreate = FormCreate
  OnDestroy = FormDestroy
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 80
    Text.Strings = (
      '<S12;T1>Item 5 - Australian Government allowances and payments<.>'
      ''
      'Enter each allowance or payment on one line, with the amounts exactly as'
      'they are shown on your payment summary or on the letter from the paying'
      'agency.')
  end
  object XGrid1: TXGrid
    Tag = 401
    Left = 8
    Top = 96
    Width = 450
    Height = 150
    ColCount = 3
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 6
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    TitleLines = 3
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      230
      90
      110)
    Display.Strings = (
      'Description'#13'(Not sent to the Corvath)|0|0|30|40101|F|F|0|||||-1|0|F|F|'
      'Gross'#13'Amount'#13'Received|1|1|8|40102|F|F|0|F||||-1|0|F|F|'
      'Tax'#13'Withheld|1|1|10|40103|F|F|2|F|0|99999999||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 247
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
end
