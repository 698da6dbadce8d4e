object QM2_11: TQM2_11
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'M2 - Other Items - Medicare Levy Surcharge'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 442
  VertScrollBar.Margin = 2
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 105
    Text.Strings = (
      '<S12;T1>M2 - Medicare levy surcharge<.>'
      ''
      'Enter the number of days in 2000-2001 for which you are NOT liable'
      'for the Medicare levy surcharge.'
      ''
      'If you or your dependants had private patient hospital cover for any'
      'part of the year, enter the details of each policy below.')
  end
  object Label1: TLabel
    Left = 8
    Top = 121
    Caption = 'Number of days NOT liable for the surcharge'
  end
  object TaxEdit1: TTaxEdit
    Left = 300
    Top = 117
    Width = 50
    Height = 21
    TabOrder = 1
    Tag = 117
    MaxLength = 3
    NumericType = ntCurrency
    MaxVal = 365
    Validate = True
    ValidChars = '0..9'
    CorvathDataType = cvInteger
  end
  object XGrid1: TXGrid
    Tag = 972
    Left = 8
    Top = 149
    Width = 450
    Height = 150
    ColCount = 6
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 6
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 0
    TitleLines = 2
    OnClick = XGrid1Click
    ColWidths = (
      65
      65
      48
      78
      89
      80)
    Display.Strings = (
      'Start'#13'Date|2|2|10|0|F|F|0|||||-1|0|F|F|'
      'End'#13'Date|2|2|10|0|F|F|0|||||-1|0|F|F|'
      'Type of'#13'Cover|2|0|1|0|F|F|1|C,H||||-1|0|F|F|'
      'Health Fund'#13'ID|2|0|3|0|F|F|1|||||-1|0|F|F|'
      'Membership'#13'Number|2|0|15|0|F|F|1|||||-1|0|F|F|'
      'Other Fund'#13'Details|2|0|30|0|T|F|0|||||-1|0|F|F|')
  end
end
