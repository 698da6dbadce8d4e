object Q36_06: TQ36_06
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T1 - Tax Offsets - Spouse'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 1175
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 90
    Text.Strings = (
      '<S12;T1>Family tax benefit Part B<.>'
      ''
      'You had a dependent spouse for <V927> days during 2000-2001. Enter the'
      'number of days during that period that you or your spouse were'
      'entitled to FTB Part B.')
    OnScreenTag = TextLbl1ScreenTag
  end
  object Label1: TLabel
    Left = 8
    Top = 112
    Caption = 'Number of days entitled to FTB Part B'
  end
  object FTBPartBDaysEdit: TTaxEdit
    Left = 360
    Top = 108
    Width = 90
    Height = 21
    TabOrder = 0
    Tag = 465
    MaxLength = 3
    NumericType = ntNumeric
    MaxVal = 365
    Validate = True
    ValidChars = '0..9'
    CorvathDataType = cvInteger
  end
end
