object TestRuleGrid: TTestRuleGrid
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Test entries'
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 4253
  OnCreate = FormCreate
  OnDestroy = FormDestroy
  PixelsPerInch = 96
  TextHeight = 13
  object XGrid1: TXGrid
    Tag = 410
    Left = 8
    Top = 16
    Width = 430
    Height = 130
    ColCount = 4
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 5
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 0
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      180
      100
      140
      -1)
    Display.Strings = (
      'Description|0|0|30|0|F|F|0|||||-1|0|F|F|'
      'Amount|1|1|10|0|F|F|2|F|0|99999999||-1|0|F|F|'
      'Note|0|0|20|0|F|F|0|||||-1|0|F|F|'
      'Code|0|0|5|0|F|F|0|||||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 147
    Width = 432
    Height = 22
    XGrid = XGrid1
  end
end
