object Q33_02: TQ33_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D13 - Deductions - Other Deductions'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 794
  OnCreate = FormCreate
  OnShow = FormShow
  OnDestroy = FormDestroy
  PixelsPerInch = 96
  TextHeight = 13
  object IntroLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 40
    Text.Strings = (
      '<T1>Enter details of other deductions in the table below.<.>')
  end
  object XGrid1: TXGrid
    Tag = 462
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
    OnKeyPress = XGrid1KeyPress
    ColWidths = (
      300
      130)
    Display.Strings = (
      'Description of claim'#13'(sent to Corvath)|0|0|35|46201|F|F|0|||||-1|0|F|F|'
      'Amount|1|1|8|46202|F|F|0|F|0|0||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 206
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
  object ElectionLbl: TLabel
    Left = 8
    Top = 250
    Width = 300
    Height = 16
    Caption = 'Election expenses (included in the table above):'
  end
  object ElectionEdit: TTaxEdit
    Tag = 216
    Left = 330
    Top = 246
    Width = 100
    Height = 21
    TabOrder = 1
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
  end
end
