object Q25_04: TQ25_04
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D5 - Deductions - Other Work Related Deductions'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 166
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object IntroLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 40
    Text.Strings = (
      '<T1>Enter the amount of any other work related deductions, including<.>'
      '<T1>any depreciation on work related assets, here.<.>')
  end
  object XGrid1: TXGrid
    Tag = 453
    Left = 8
    Top = 52
    Width = 450
    Height = 120
    ColCount = 2
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 6
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    TitleLines = 2
    OnClick = XGrid1Click
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      300
      130)
    Display.Strings = (
      'Description'#13'(Not sent to the Corvath)|0|0|30|45301|F|F|0|||||-1|0|F|F|'
      'Amount'#13'Claimed|1|1|8|45302|F|F|2|F|0|0||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 172
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
  object DepreciationLbl: TLabel
    Left = 8
    Top = 206
    Width = 200
    Height = 16
    Caption = 'Depreciation:'
  end
  object edDepreciation: TTaxEdit
    Left = 330
    Top = 202
    Width = 100
    Height = 21
    TabOrder = 1
    Tag = 951
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    OnChange = edDepreciationChange
    OnMouseDown = edDepreciationMouseDown
  end
  object DepnButton: TButton
    Left = 8
    Top = 232
    Width = 100
    Height = 25
    Caption = '&Depreciation'
    TabOrder = 2
    OnClick = DepnButtonClick
  end
  object DepnLink: TLabel
    Left = 120
    Top = 237
    Width = 300
    Height = 16
    Cursor = crHandPoint
    Caption = 'Click here to access Depreciation worksheet'
    Font.Color = clBlue
    Font.Name = 'Arial'
    Font.Height = -12
    Font.Style = [fsUnderline]
    ParentFont = False
    OnClick = DepnButtonClick
  end
  object TotalCaptionLbl: TLabel
    Left = 8
    Top = 272
    Width = 200
    Height = 16
    Caption = 'Total amount claimed:'
    Font.Name = 'Arial'
    Font.Height = -12
    Font.Style = [fsBold]
    ParentFont = False
  end
  object TotalLbl: TLabel
    Left = 330
    Top = 272
    Width = 100
    Height = 16
    Alignment = taRightJustify
    AutoSize = False
    Caption = '0'
    Font.Name = 'Arial'
    Font.Height = -12
    Font.Style = [fsBold]
    ParentFont = False
  end
end
