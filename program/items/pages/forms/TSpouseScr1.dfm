object SpouseScr1: TSpouseScr1
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Spouse Details'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 666
  VertScrollBar.Margin = 2
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 70
    Text.Strings = (
      '<S12;T1>Spouse details<.>'
      ''
      'The screen below shows the details you entered throughout the interview'
      'for your spouse. Make any corrections needed, then click Next.')
  end
  object Label1: TLabel
    Left = 8
    Top = 90
    Caption = 'Spouse''s family name'
  end
  object TaxEdit1: TTaxEdit
    Left = 170
    Top = 86
    Width = 220
    Height = 21
    TabOrder = 0
    Tag = 262
    MaxLength = 30
    NumericType = ntSpecial
    ValidChars = 'A..Z,a..z,0..9,-, ,'''
    CorvathDataType = cvRestrictedNameText
  end
  object Label2: TLabel
    Left = 8
    Top = 116
    Caption = 'First given name'
  end
  object TaxEdit2: TTaxEdit
    Left = 170
    Top = 112
    Width = 150
    Height = 21
    TabOrder = 1
    Tag = 580
    MaxLength = 15
    NumericType = ntSpecial
    ValidChars = 'A..Z,a..z,0..9,-, ,'''
    CorvathDataType = cvRestrictedNameText
  end
  object Label3: TLabel
    Left = 8
    Top = 142
    Caption = 'Other given names'
  end
  object TaxEdit3: TTaxEdit
    Left = 170
    Top = 138
    Width = 220
    Height = 21
    TabOrder = 2
    Tag = 581
    MaxLength = 30
    NumericType = ntSpecial
    ValidChars = 'A..Z,a..z,0..9,-, ,'''
    CorvathDataType = cvRestrictedNameText
  end
  object CheckBox1: TCheckBox
    Left = 8
    Top = 166
    Width = 450
    Height = 17
    Caption = 'Click here if you had a spouse for the full year - 1/7/2000 to 30/6/2001'
    TabOrder = 3
    OnClick = CheckBox1Click
  end
  object Label4: TLabel
    Left = 8
    Top = 196
    Caption = 'Date from'
  end
  object TaxEdit4: TTaxEdit
    Left = 80
    Top = 192
    Width = 90
    Height = 21
    TabOrder = 4
    Tag = 268
    MaxLength = 10
    NumericType = ntDate
    ValidChars = '0..9,/'
    CorvathDataType = cvDate8
  end
  object Label5: TLabel
    Left = 200
    Top = 196
    Caption = 'Date to'
  end
  object TaxEdit5: TTaxEdit
    Left = 260
    Top = 192
    Width = 90
    Height = 21
    TabOrder = 5
    Tag = 269
    MaxLength = 10
    NumericType = ntDate
    ValidChars = '0..9,/'
    CorvathDataType = cvDate8
  end
  object Label6: TLabel
    Left = 8
    Top = 230
    Caption = 'Spouse''s date of birth'
  end
  object TaxEdit6: TTaxEdit
    Left = 170
    Top = 226
    Width = 90
    Height = 21
    TabOrder = 6
    Tag = 265
    MaxLength = 10
    NumericType = ntDate
    ValidChars = '0..9,/'
    CorvathDataType = cvDate8
  end
end
