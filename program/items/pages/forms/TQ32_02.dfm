object Q32_02: TQ32_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D9 - Deductions - Cost of Managing Tax Affairs'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 791
  OnCreate = FormCreate
  OnDestroy = FormDestroy
  PixelsPerInch = 96
  TextHeight = 13
  object IntroLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 40
    Text.Strings = (
      '<T1>Enter the details of your deductible expenses for managing tax affairs<.>'
      '<T1>in the table below:<.>')
  end
  object XGrid1: TXGrid
    Tag = 461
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
      'Description'#13'(Not sent to the Corvath)|0|0|30|46101|F|F|0|||||-1|0|F|F|'
      'Amount of'#13'Deduction|1|1|8|46102|F|F|0|F|0|0||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 206
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
end
