object Q02_04A: TQ02_04A
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Pensioner Tax Offset - Spouse Details'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  VertScrollBar.Margin = 2
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object ScrollBox1: TScrollBox
    Left = 0
    Top = 0
    Width = 466
    Height = 357
    Align = alClient
    VertScrollBar.Range = 560
    object TextLbl1: TTextLbl
      Left = 8
      Top = 8
      Width = 442
      Height = 70
      Text.Strings = (
        '<S12;T1>Spouse details<.>'
        ''
        'As a result of the tax offset code you have chosen, your spouse''s details'
        'are needed to work out your tax offset. Please enter them below.')
    end
    object Label1: TLabel
      Left = 8
      Top = 92
      Caption = 'Spouse''s family name'
    end
    object TaxEdit262: TTaxEdit
      Left = 190
      Top = 88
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
      Top = 120
      Caption = 'First given name'
    end
    object TaxEdit580: TTaxEdit
      Left = 190
      Top = 116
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
      Top = 148
      Caption = 'Other given names'
    end
    object TaxEdit581: TTaxEdit
      Left = 190
      Top = 144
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
      Top = 176
      Width = 434
      Height = 17
      Caption = 'Click here if you had a spouse for the full year - 1/7/2000 to 30/6/2001'
      TabOrder = 3
      OnClick = CheckBox1Click
    end
    object Label4: TLabel
      Left = 8
      Top = 208
      Caption = 'Date from'
    end
    object TaxEdit268: TTaxEdit
      Left = 80
      Top = 204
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
      Top = 208
      Caption = 'Date to'
    end
    object TaxEdit269: TTaxEdit
      Left = 260
      Top = 204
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
      Top = 240
      Caption = 'Spouse''s date of birth'
    end
    object TaxEdit265: TTaxEdit
      Left = 260
      Top = 236
      Width = 90
      Height = 21
      TabOrder = 6
      Tag = 265
      MaxLength = 10
      NumericType = ntDate
      ValidChars = '0..9,/'
      CorvathDataType = cvDate8
    end
    object Label7: TLabel
      Left = 8
      Top = 270
      Caption = 'Was your spouse a senior Australian on 30 June 2001?'
    end
    object SeniorYesBox: TCheckBox
      Left = 40
      Top = 290
      Width = 60
      Height = 17
      Caption = 'Yes'
      TabOrder = 7
      OnClick = SeniorBoxClick
    end
    object SeniorNoBox: TCheckBox
      Left = 120
      Top = 290
      Width = 60
      Height = 17
      Caption = 'No'
      TabOrder = 8
      OnClick = SeniorBoxClick
    end
    object Label8: TLabel
      Left = 8
      Top = 322
      Caption = 'Spouse''s taxable income'
    end
    object TaxEdit270: TTaxEdit
      Left = 330
      Top = 318
      Width = 100
      Height = 21
      TabOrder = 9
      Tag = 270
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      CorvathDataType = cvDollar
    end
    object Label9: TLabel
      Left = 8
      Top = 350
      Caption = 'Spouse''s exempt pension income'
    end
    object TaxEdit272: TTaxEdit
      Left = 330
      Top = 346
      Width = 100
      Height = 21
      TabOrder = 10
      Tag = 272
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      CorvathDataType = cvDollar
    end
    object Label10: TLabel
      Left = 8
      Top = 378
      Caption = 'Australian government pensions and allowances'
    end
    object TaxEdit271: TTaxEdit
      Left = 330
      Top = 374
      Width = 100
      Height = 21
      TabOrder = 11
      Tag = 271
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      CorvathDataType = cvDollar
    end
    object Label11: TLabel
      Left = 8
      Top = 394
      Caption = 'received by your spouse'
    end
    object Label12: TLabel
      Left = 8
      Top = 418
      Caption = 'Spouse''s share of trust income on which the'
    end
    object TaxEdit809: TTaxEdit
      Left = 330
      Top = 414
      Width = 100
      Height = 21
      TabOrder = 12
      Tag = 809
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      CorvathDataType = cvDollar
    end
    object Label13: TLabel
      Left = 8
      Top = 434
      Caption = 'trustee is assessed under section 98'
    end
  end
end
