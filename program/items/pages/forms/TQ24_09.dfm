object Q24_09: TQ24_09
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D4 - Deductions - Work Related Self-Education Expenses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 162
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object IntroLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 56
    Text.Strings = (
      '<T1>Category E - Expenses you cannot claim<.>'
      'Enter the self-education expenses you cannot claim, such as the cost'
      'of meals or child care. They reduce the $250 taken off category A.')
  end
  object XGrid1: TXGrid
    Tag = 572
    Left = 8
    Top = 70
    Width = 450
    Height = 150
    ColCount = 2
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 6
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    TitleLines = 2
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      300
      130)
    Display.Strings = (
      'Description'#13'(Not sent to the Corvath)|0|0|30|0|F|F|0|||||-1|0|F|F|'
      'Amount'#13'Expended|1|1|8|0|F|F|0|F|0|0||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 220
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
end
