object QFTB_06: TQFTB_06
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 506
  OnCreate = FormCreate
  OnDestroy = FormDestroy
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TaxEditName: TTaxEdit
    Left = 8
    Top = 336
    Width = 40
    Height = 21
    Tag = 710
    Visible = False
    ReadOnly = True
    TabOrder = 0
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 4
    Width = 450
    Height = 20
    Text.Strings = (
      '<S12;T1>Spouse details<.>')
  end
  object Label1: TLabel
    Left = 8
    Top = 34
    Caption = 'Family name'
  end
  object TaxEdit712: TTaxEdit
    Left = 110
    Top = 30
    Width = 110
    Height = 21
    Tag = 712
    TabOrder = 1
    MaxLength = 30
    OnChange = NameChange
    CorvathDataType = cvRestrictedNameText
  end
  object Label2: TLabel
    Left = 8
    Top = 57
    Caption = 'Given name'
  end
  object TaxEdit713: TTaxEdit
    Left = 110
    Top = 53
    Width = 110
    Height = 21
    Tag = 713
    TabOrder = 2
    MaxLength = 30
    OnChange = NameChange
    CorvathDataType = cvRestrictedNameText
  end
  object Label3: TLabel
    Left = 8
    Top = 80
    Caption = 'Other names'
  end
  object TaxEdit714: TTaxEdit
    Left = 110
    Top = 76
    Width = 110
    Height = 21
    Tag = 714
    TabOrder = 3
    MaxLength = 30
    OnChange = NameChange
    CorvathDataType = cvRestrictedNameText
  end
  object Label4: TLabel
    Left = 8
    Top = 103
    Caption = 'Tax file number'
  end
  object TaxEdit723: TTaxEdit
    Left = 110
    Top = 99
    Width = 110
    Height = 21
    Tag = 723
    TabOrder = 4
    MaxLength = 11
    NumericType = ntTFN
    OnChange = NameChange
    CorvathDataType = cvInteger
  end
  object Label5: TLabel
    Left = 8
    Top = 126
    Caption = 'Date of birth'
  end
  object TaxEdit715: TTaxEdit
    Left = 110
    Top = 122
    Width = 110
    Height = 21
    Tag = 715
    TabOrder = 5
    MaxLength = 10
    NumericType = ntDate
    ValidChars = '0..9,/'
    CorvathDataType = cvDate8
  end
  object Label6: TLabel
    Left = 8
    Top = 149
    Caption = 'Date of death'
  end
  object TaxEdit716: TTaxEdit
    Left = 110
    Top = 145
    Width = 110
    Height = 21
    Tag = 716
    TabOrder = 6
    MaxLength = 10
    NumericType = ntDate
    ValidChars = '0..9,/'
    CorvathDataType = cvDate8
  end
  object Label7: TLabel
    Left = 8
    Top = 172
    Caption = 'Sex'
  end
  object Panel1: TPanel
    Left = 110
    Top = 168
    Width = 120
    Height = 23
    BevelOuter = bvNone
    Color = clWhite
    TabOrder = 7
    object RadioButton725: TRadioButton
      Left = 0
      Top = 3
      Width = 55
      Height = 17
      Tag = 725
      Caption = 'Male'
      TabOrder = 0
    end
    object RadioButton726: TRadioButton
      Left = 60
      Top = 3
      Width = 60
      Height = 17
      Tag = 726
      Caption = 'Female'
      TabOrder = 1
    end
  end
  object CheckBox730: TCheckBox
    Left = 8
    Top = 191
    Width = 220
    Height = 17
    Tag = 730
    Caption = 'Tax file number exemption claimed'
    TabOrder = 8
    OnClick = NameChange
  end
  object Label8: TLabel
    Left = 8
    Top = 218
    Caption = 'Address'
  end
  object TaxEdit1100: TTaxEdit
    Left = 110
    Top = 214
    Width = 120
    Height = 21
    Tag = 1100
    TabOrder = 9
    MaxLength = 40
    CharCase = ecUpperCase
    CorvathDataType = cvAddressText
  end
  object TaxEdit1101: TTaxEdit
    Left = 110
    Top = 237
    Width = 120
    Height = 21
    Tag = 1101
    TabOrder = 10
    MaxLength = 40
    CharCase = ecUpperCase
    CorvathDataType = cvAddressText
  end
  object Label10: TLabel
    Left = 8
    Top = 264
    Caption = 'Suburb or town'
  end
  object TaxEdit1102: TTaxEdit
    Left = 110
    Top = 260
    Width = 120
    Height = 21
    Tag = 1102
    TabOrder = 11
    MaxLength = 30
    CharCase = ecUpperCase
    CorvathDataType = cvAddressText
  end
  object Label11: TLabel
    Left = 8
    Top = 287
    Caption = 'State'
  end
  object TaxEdit1103: TTaxEdit
    Left = 110
    Top = 283
    Width = 40
    Height = 21
    Tag = 1103
    TabOrder = 12
    MaxLength = 3
    CharCase = ecUpperCase
    OnKeyPress = StateKeyPress
    CorvathDataType = cvAddressText
  end
  object Label12: TLabel
    Left = 158
    Top = 287
    Caption = 'Postcode'
  end
  object TaxEdit1104: TTaxEdit
    Left = 212
    Top = 283
    Width = 40
    Height = 21
    Tag = 1104
    TabOrder = 13
    MaxLength = 4
    NumericType = ntPCode
    CorvathDataType = cvAddressText
  end
  object Label13: TLabel
    Left = 8
    Top = 310
    Caption = 'Country (not Australia)'
  end
  object TaxEdit1105: TTaxEdit
    Left = 150
    Top = 306
    Width = 80
    Height = 21
    Tag = 1105
    TabOrder = 14
    MaxLength = 20
    CharCase = ecUpperCase
    CorvathDataType = cvAddressText
  end
  object TextLbl2: TTextLbl
    Left = 244
    Top = 30
    Width = 214
    Height = 34
    Text.Strings = (
      'Your spouse''s income for the year'
      '(enter 0 where there was none)')
  end
  object Label14: TLabel
    Left = 244
    Top = 74
    Caption = 'Taxable income'
  end
  object TaxEdit717: TTaxEdit
    Left = 388
    Top = 70
    Width = 70
    Height = 21
    Tag = 717
    TabOrder = 15
    MaxLength = 8
    NumericType = ntCurrency
    CorvathDataType = cvDollar
  end
  object Label15: TLabel
    Left = 244
    Top = 100
    Caption = 'Reportable fringe benefits'
  end
  object TaxEdit718: TTaxEdit
    Left = 388
    Top = 96
    Width = 70
    Height = 21
    Tag = 718
    TabOrder = 16
    MaxLength = 8
    NumericType = ntCurrency
    CorvathDataType = cvDollar
  end
  object Label16: TLabel
    Left = 244
    Top = 126
    Caption = 'Net rental property losses'
  end
  object TaxEdit719: TTaxEdit
    Left = 388
    Top = 122
    Width = 70
    Height = 21
    Tag = 719
    TabOrder = 17
    MaxLength = 8
    NumericType = ntCurrency
    CorvathDataType = cvDollar
  end
  object Label17: TLabel
    Left = 244
    Top = 152
    Caption = 'Tax-free pensions'
  end
  object TaxEdit720: TTaxEdit
    Left = 388
    Top = 148
    Width = 70
    Height = 21
    Tag = 720
    TabOrder = 18
    MaxLength = 8
    NumericType = ntCurrency
    CorvathDataType = cvDollar
  end
  object Label18: TLabel
    Left = 244
    Top = 178
    Caption = 'Target foreign income'
  end
  object TaxEdit721: TTaxEdit
    Left = 388
    Top = 174
    Width = 70
    Height = 21
    Tag = 721
    TabOrder = 19
    MaxLength = 8
    NumericType = ntCurrency
    CorvathDataType = cvDollar
  end
  object Label19: TLabel
    Left = 244
    Top = 204
    Caption = 'Child maintenance paid'
  end
  object TaxEdit722: TTaxEdit
    Left = 388
    Top = 200
    Width = 70
    Height = 21
    Tag = 722
    TabOrder = 20
    MaxLength = 8
    NumericType = ntCurrency
    CorvathDataType = cvDollar
  end
end
