object Q03_08a: TQ03_08a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Eligible termination payments'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  VertScrollBar.Margin = 2
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object ScrollBox1: TScrollBox
    Left = 0
    Top = 0
    Width = 466
    Height = 357
    Align = alClient
    VertScrollBar.Range = 700
    object TextLbl1: TTextLbl
      Left = 8
      Top = 8
      Width = 420
      Height = 36
      Text.Strings = (
        '<S12;T1>Complete a worksheet for each eligible termination'
        'payment (ETP).<.>')
    end
    object Label1: TLabel
      Left = 8
      Top = 56
      Caption = 'Payer'
    end
    object TaxEdit710: TTaxEdit
      Left = 130
      Top = 52
      Width = 300
      Height = 21
      TabOrder = 0
      Tag = 710
      MaxLength = 40
    end
    object CheckBox711: TCheckBox
      Tag = 711
      Left = 8
      Top = 82
      Width = 420
      Height = 17
      Caption = 'The payments on this worksheet are death benefits'
      TabOrder = 1
      OnClick = CheckBox711Click
    end
    object CheckBox712: TCheckBox
      Tag = 712
      Left = 8
      Top = 106
      Width = 420
      Height = 17
      Caption = 'You were a dependant of the deceased at the time of death or of payment'
      TabOrder = 2
    end
    object Label2: TLabel
      Left = 8
      Top = 140
      Caption = 'Date paid'
    end
    object TaxEdit713: TTaxEdit
      Left = 330
      Top = 136
      Width = 100
      Height = 21
      TabOrder = 3
      Tag = 713
      MaxLength = 10
      NumericType = ntDate
      ValidChars = '0..9,/'
    end
    object Label3: TLabel
      Left = 8
      Top = 170
      Caption = 'Tax withheld'
    end
    object TaxEdit714: TTaxEdit
      Left = 330
      Top = 166
      Width = 100
      Height = 21
      TabOrder = 4
      Tag = 714
      MaxLength = 9
      NumericType = ntCurrencyCnt
      MaxVal = 999999.99
      Validate = True
    end
    object Label4: TLabel
      Left = 8
      Top = 196
      Caption = 'Type of ETP:'
    end
    object CheckBox715: TCheckBox
      Tag = 715
      Left = 8
      Top = 216
      Width = 420
      Height = 17
      Caption = 'Employer payments excluding death benefit payments'
      TabOrder = 5
      OnClick = EtpTypeClick
    end
    object CheckBox716: TCheckBox
      Tag = 716
      Left = 8
      Top = 238
      Width = 420
      Height = 17
      Caption = 'Death benefit'
      TabOrder = 6
      OnClick = EtpTypeClick
    end
    object CheckBox717: TCheckBox
      Tag = 717
      Left = 8
      Top = 260
      Width = 420
      Height = 17
      Caption = 'Superannuation fund with no untaxed element'
      TabOrder = 7
      OnClick = EtpTypeClick
    end
    object CheckBox718: TCheckBox
      Tag = 718
      Left = 8
      Top = 282
      Width = 420
      Height = 17
      Caption = 'Superannuation fund with an untaxed element'
      TabOrder = 8
      OnClick = EtpTypeClick
    end
    object Label5: TLabel
      Left = 8
      Top = 316
      Caption = 'Eligible service period before 1 July 1983 (days)'
    end
    object TaxEdit719: TTaxEdit
      Left = 330
      Top = 312
      Width = 100
      Height = 21
      TabOrder = 9
      Tag = 719
      MaxLength = 5
      NumericType = ntNumeric
      ValidChars = '0..9'
      MaxVal = 99999
      Validate = True
      CorvathDataType = cvInteger
    end
    object Label6: TLabel
      Left = 8
      Top = 346
      Caption = 'Eligible service period after 30 June 1983 (days)'
    end
    object TaxEdit720: TTaxEdit
      Left = 330
      Top = 342
      Width = 100
      Height = 21
      TabOrder = 10
      Tag = 720
      MaxLength = 4
      NumericType = ntNumeric
      ValidChars = '0..9'
      MaxVal = 9999
      Validate = True
      CorvathDataType = cvInteger
    end
    object Label7: TLabel
      Left = 8
      Top = 380
      Caption = 'CGT exempt component'
    end
    object TaxEdit729: TTaxEdit
      Left = 330
      Top = 376
      Width = 100
      Height = 21
      TabOrder = 11
      Tag = 729
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      CorvathDataType = cvDollar
    end
    object Label8: TLabel
      Left = 8
      Top = 408
      Caption = 'Non-qualifying component'
    end
    object TaxEdit722: TTaxEdit
      Left = 330
      Top = 404
      Width = 100
      Height = 21
      TabOrder = 12
      Tag = 722
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      CorvathDataType = cvDollar
    end
    object Label9: TLabel
      Left = 8
      Top = 436
      Caption = 'Undeducted contributions'
    end
    object TaxEdit723: TTaxEdit
      Left = 330
      Top = 432
      Width = 100
      Height = 21
      TabOrder = 13
      Tag = 723
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      CorvathDataType = cvDollar
    end
    object Label10: TLabel
      Left = 8
      Top = 464
      Caption = 'Concessional component'
    end
    object TaxEdit725: TTaxEdit
      Left = 330
      Top = 460
      Width = 100
      Height = 21
      TabOrder = 14
      Tag = 725
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      CorvathDataType = cvDollar
    end
    object Label11: TLabel
      Left = 8
      Top = 492
      Caption = 'Pre-July 83 component'
    end
    object TaxEdit726: TTaxEdit
      Left = 330
      Top = 488
      Width = 100
      Height = 21
      TabOrder = 15
      Tag = 726
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      CorvathDataType = cvDollar
    end
    object Label12: TLabel
      Left = 8
      Top = 520
      Caption = 'Post-June 83 component - untaxed element'
    end
    object TaxEdit727: TTaxEdit
      Left = 330
      Top = 516
      Width = 100
      Height = 21
      TabOrder = 16
      Tag = 727
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      CorvathDataType = cvDollar
    end
    object Label13: TLabel
      Left = 8
      Top = 548
      Caption = 'Post-June 83 component - taxed element'
    end
    object TaxEdit728: TTaxEdit
      Left = 330
      Top = 544
      Width = 100
      Height = 21
      TabOrder = 17
      Tag = 728
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      CorvathDataType = cvDollar
    end
    object Label14: TLabel
      Left = 8
      Top = 576
      Caption = 'Post-June 1994 invalidity component'
    end
    object TaxEdit724: TTaxEdit
      Left = 330
      Top = 572
      Width = 100
      Height = 21
      TabOrder = 18
      Tag = 724
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      CorvathDataType = cvDollar
    end
    object Label15: TLabel
      Left = 8
      Top = 604
      Caption = 'Excessive component'
    end
    object TaxEdit721: TTaxEdit
      Left = 330
      Top = 600
      Width = 100
      Height = 21
      TabOrder = 19
      Tag = 721
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      CorvathDataType = cvDollar
    end
    object Label16: TLabel
      Left = 8
      Top = 628
      Caption = 'Payer type:'
    end
    object CheckBox730: TCheckBox
      Tag = 730
      Left = 8
      Top = 648
      Width = 420
      Height = 17
      Caption = 'Payer ETP payment summary'
      TabOrder = 20
      OnClick = PayerTypeClick
    end
    object CheckBox731: TCheckBox
      Tag = 731
      Left = 8
      Top = 670
      Width = 420
      Height = 17
      Caption = 'Superannuation ETP payment summary'
      TabOrder = 21
      OnClick = PayerTypeClick
    end
  end
end
