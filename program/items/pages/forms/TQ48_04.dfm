object Q48_04: TQ48_04
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'M1 - Other Items - Medicare Levy Reduction or Exemption'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 854
  VertScrollBar.Margin = 2
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 110
    Text.Strings = (
      '<S12;T1>Full exemption - spouse for the full year<.>'
      ''
      'You were in category 1 or 2 for <V927> days. You are fully exempt for'
      'the days on which one of the conditions below applied.'
      'Enter the number of days for each condition.')
    OnScreenTag = TextLbl1ScreenTag
  end
  object Label1: TLabel
    Left = 8
    Top = 136
    Caption = 'Days on which all your dependants were also exempt'
  end
  object TaxEdit1: TTaxEdit
    Left = 400
    Top = 132
    Width = 50
    Height = 21
    TabOrder = 0
    Tag = 872
    MaxLength = 3
    NumericType = ntNumeric
    MaxVal = 365
    Validate = True
    ValidChars = '0..9'
    CorvathDataType = cvAddressText
    OnKeyUp = DayKeyUp
  end
  object Label2: TLabel
    Left = 8
    Top = 170
    Caption = 'Days your only dependant was a spouse liable to the levy'
  end
  object TaxEdit2: TTaxEdit
    Left = 400
    Top = 166
    Width = 50
    Height = 21
    TabOrder = 1
    Tag = 873
    MaxLength = 3
    NumericType = ntNumeric
    MaxVal = 365
    Validate = True
    ValidChars = '0..9'
    CorvathDataType = cvAddressText
    OnKeyUp = DayKeyUp
  end
  object Label3: TLabel
    Left = 8
    Top = 204
    Caption = 'Days with children who were also dependants of a liable spouse'
  end
  object TaxEdit3: TTaxEdit
    Left = 400
    Top = 200
    Width = 50
    Height = 21
    TabOrder = 2
    Tag = 874
    MaxLength = 3
    NumericType = ntNumeric
    MaxVal = 365
    Validate = True
    ValidChars = '0..9'
    CorvathDataType = cvAddressText
    OnKeyUp = DayKeyUp
  end
  object Label4: TLabel
    Left = 8
    Top = 238
    Caption = 'Days with children, spouse in category 1 or 2, spouse pays half levy'
  end
  object TaxEdit4: TTaxEdit
    Left = 400
    Top = 234
    Width = 50
    Height = 21
    TabOrder = 3
    Tag = 875
    MaxLength = 3
    NumericType = ntNumeric
    MaxVal = 365
    Validate = True
    ValidChars = '0..9'
    CorvathDataType = cvAddressText
    OnKeyUp = DayKeyUp
  end
end
