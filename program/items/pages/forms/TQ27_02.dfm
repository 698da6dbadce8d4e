object Q27_02: TQ27_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D10 - Deductions - Australian Film Industry Incentives'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 264
  OnDestroy = FormDestroy
  PixelsPerInch = 96
  TextHeight = 13
  object IntroLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 40
    Text.Strings = (
      '<T1>Enter details of the amount(s) you are entitled to claim as a deduction<.>'
      '<T1>in the table below:<.>')
  end
  object XGrid1: TXGrid
    Tag = 510
    Left = 8
    Top = 56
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
      'Amount'#13'claimed|1|1|8|0|F|F|0|F|0|0||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 206
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
end
