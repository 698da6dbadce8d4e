object Q41_02B: TQ41_02B
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T2 - Tax Offsets - Senior Australians'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 1078
  VertScrollBar.Margin = 2
  OnShow = FormShow
  OnDestroy = FormDestroy
  PixelsPerInch = 96
  TextHeight = 13
  object ScrollBox1: TScrollBox
    Left = 0
    Top = 0
    Width = 466
    Height = 357
    Align = alClient
    VertScrollBar.Range = 565
    object TextLbl1: TTextLbl
      Left = 8
      Top = 8
      Width = 442
      Height = 75
      Text.Strings = (
        '<S12;T1>Spouse details<.>'
        ''
        '<T1>If you had a spouse for all or part of 2000-2001, you must complete<.>'
        '<T1>the details below.<.>'
        'If you had no spouse, leave all the fields blank and click Next.')
    end
    object Label1: TLabel
      Left = 8
      Top = 97
      Caption = 'Spouse''s family name'
    end
    object TaxEdit262: TTaxEdit
      Left = 190
      Top = 93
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
      Top = 125
      Caption = 'First given name'
    end
    object TaxEdit580: TTaxEdit
      Left = 190
      Top = 121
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
      Top = 153
      Caption = 'Other given names'
    end
    object TaxEdit581: TTaxEdit
      Left = 190
      Top = 149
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
      Top = 181
      Width = 434
      Height = 17
      Caption = 'Click here if you had a spouse for the full year - 1/7/2000 to 30/6/2001'
      TabOrder = 3
      OnClick = CheckBox1Click
    end
    object Label4: TLabel
      Left = 8
      Top = 213
      Caption = 'Date from'
    end
    object TaxEdit268: TTaxEdit
      Left = 80
      Top = 209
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
      Top = 213
      Caption = 'Date to'
    end
    object TaxEdit269: TTaxEdit
      Left = 260
      Top = 209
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
      Top = 245
      Caption = 'Spouse''s date of birth'
    end
    object TaxEdit265: TTaxEdit
      Left = 260
      Top = 241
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
      Top = 275
      Caption = 'Was your spouse a senior Australian on 30 June 2001?'
    end
    object CheckBox3: TCheckBox
      Left = 40
      Top = 295
      Width = 60
      Height = 17
      Caption = 'Yes'
      TabOrder = 7
      OnClick = SeniorBoxClick
    end
    object CheckBox4: TCheckBox
      Left = 120
      Top = 295
      Width = 60
      Height = 17
      Caption = 'No'
      TabOrder = 8
      OnClick = SeniorBoxClick
    end
    object Label8: TLabel
      Left = 8
      Top = 327
      Caption = 'Spouse''s taxable income'
    end
    object TaxEdit270: TTaxEdit
      Left = 330
      Top = 323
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
      Top = 355
      Caption = 'Spouse''s exempt pension income'
    end
    object TaxEdit272: TTaxEdit
      Left = 330
      Top = 351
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
      Top = 383
      Caption = 'Australian government pensions and allowances'
    end
    object TaxEdit271: TTaxEdit
      Left = 330
      Top = 379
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
      Top = 399
      Caption = 'received by your spouse'
    end
    object Label12: TLabel
      Left = 8
      Top = 423
      Caption = 'Spouse''s share of trust income on which the'
    end
    object TaxEdit809: TTaxEdit
      Left = 330
      Top = 419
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
      Top = 439
      Caption = 'trustee is assessed under section 98'
    end
    object CheckBox2: TCheckBox
      Left = 8
      Top = 467
      Width = 434
      Height = 17
      Caption = 'You and your spouse had to live apart due to illness, or either of you was'
      TabOrder = 13
      OnClick = CheckBox2Click
    end
    object Label14: TLabel
      Left = 26
      Top = 485
      Caption = 'in a nursing home'
    end
  end
end
