object Qdpr_BL: TQdpr_BL
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '14 - Income - Net Income or Loss from Business'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 1171
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 76
    Text.Strings = (
      '<s1><S12;T1>Depreciation schedule 2001<.>'
      'As you are not claiming depreciation expenses greater than $1000, you are'
      'not required to complete and lodge a depreciation schedule. No further'
      'information is required, click Next to continue.'
      '<s2><S12;T1>Depreciation schedule 2001<.>'
      'As you are a small business taxpayer, you are only required to'
      'complete Part B Item 2 of the depreciation schedule.'
      '<s3><S12;T1>Depreciation schedule 2001<.>'
      'As you are claiming depreciation expenses greater than $1000, you are'
      'required to complete and lodge a depreciation schedule. Either complete'
      'the following manually, or enter details of depreciation claimed via the'
      'depreciation worksheets on the business expenses screen.'
      '<s4><S12;T1>Depreciation schedule 2001<.>'
      'You have provided Morvane with all the information it requires to'
      'complete the Depreciation schedule 2001. The information contained in'
      'the schedule is summarised here.')
  end
  object ScrollBox1: TScrollBox
    Left = 8
    Top = 88
    Width = 450
    Height = 261
    VertScrollBar.Range = 686
    TabOrder = 0
    object ItemLbl1: TLabel
      Left = 4
      Top = 8
      Width = 300
      Height = 30
      AutoSize = False
      WordWrap = True
      Caption = 'Part A 1: depreciable assets excluding motor vehicles costing less than $1000 each, acquired in the year'
    end
    object Edit711: TTaxEdit
      Tag = 711
      Left = 320
      Top = 4
      Width = 90
      Height = 21
      TabOrder = 0
      MaxLength = 8
      NumericType = ntCurrency
    end
    object ItemLbl2: TLabel
      Left = 4
      Top = 42
      Width = 300
      Height = 30
      AutoSize = False
      WordWrap = True
      Caption = 'Part A 2: depreciable assets excluding motor vehicles costing $1000 or more each, acquired in the year'
    end
    object Edit712: TTaxEdit
      Tag = 712
      Left = 320
      Top = 38
      Width = 90
      Height = 21
      TabOrder = 1
      MaxLength = 8
      NumericType = ntCurrency
    end
    object ItemLbl3: TLabel
      Left = 4
      Top = 76
      Width = 300
      Height = 30
      AutoSize = False
      WordWrap = True
      Caption = 'Part A 3: motor vehicles acquired in the year'
    end
    object Edit713: TTaxEdit
      Tag = 713
      Left = 320
      Top = 72
      Width = 90
      Height = 21
      TabOrder = 2
      MaxLength = 8
      NumericType = ntCurrency
    end
    object ItemLbl4: TLabel
      Left = 4
      Top = 110
      Width = 300
      Height = 30
      AutoSize = False
      WordWrap = True
      Caption = 'Part A 4: Have you self-assessed the '#145'effective life'#146' of any of these assets?'
    end
    object Check714: TCheckBox
      Tag = 714
      Left = 320
      Top = 106
      Width = 45
      Height = 17
      Caption = 'No'
      TabOrder = 3
      OnClick = PairClick
    end
    object Check715: TCheckBox
      Tag = 715
      Left = 370
      Top = 106
      Width = 45
      Height = 17
      Caption = 'Yes'
      TabOrder = 4
      OnClick = PairClick
    end
    object ItemLbl5: TLabel
      Left = 4
      Top = 144
      Width = 300
      Height = 30
      AutoSize = False
      WordWrap = True
      Caption = 'Self-assessed depreciable assets excluding motor vehicles'
    end
    object Edit716: TTaxEdit
      Tag = 716
      Left = 320
      Top = 140
      Width = 90
      Height = 21
      TabOrder = 5
      MaxLength = 8
      NumericType = ntCurrency
    end
    object ItemLbl6: TLabel
      Left = 4
      Top = 178
      Width = 300
      Height = 30
      AutoSize = False
      WordWrap = True
      Caption = 'Self-assessed motor vehicles'
    end
    object Edit717: TTaxEdit
      Tag = 717
      Left = 320
      Top = 174
      Width = 90
      Height = 21
      TabOrder = 6
      MaxLength = 8
      NumericType = ntCurrency
    end
    object ItemLbl7: TLabel
      Left = 4
      Top = 212
      Width = 300
      Height = 30
      AutoSize = False
      WordWrap = True
      Caption = 'Part B 1: total assessable income from balancing adjustments on disposal'
    end
    object Edit718: TTaxEdit
      Tag = 718
      Left = 320
      Top = 208
      Width = 90
      Height = 21
      TabOrder = 7
      MaxLength = 8
      NumericType = ntCurrency
    end
    object ItemLbl8: TLabel
      Left = 4
      Top = 246
      Width = 300
      Height = 30
      AutoSize = False
      WordWrap = True
      Caption = 'Total deductible amount from balancing adjustments on disposal'
    end
    object Edit719: TTaxEdit
      Tag = 719
      Left = 320
      Top = 242
      Width = 90
      Height = 21
      TabOrder = 8
      MaxLength = 8
      NumericType = ntCurrency
    end
    object ItemLbl9: TLabel
      Left = 4
      Top = 280
      Width = 300
      Height = 30
      AutoSize = False
      WordWrap = True
      Caption = 'Depreciation deducted - prime cost'
    end
    object Edit720: TTaxEdit
      Tag = 720
      Left = 320
      Top = 276
      Width = 90
      Height = 21
      TabOrder = 9
      MaxLength = 8
      NumericType = ntCurrency
    end
    object ItemLbl10: TLabel
      Left = 4
      Top = 314
      Width = 300
      Height = 30
      AutoSize = False
      WordWrap = True
      Caption = 'Depreciation deducted - diminishing value'
    end
    object Edit721: TTaxEdit
      Tag = 721
      Left = 320
      Top = 310
      Width = 90
      Height = 21
      TabOrder = 10
      MaxLength = 8
      NumericType = ntCurrency
    end
    object ItemLbl11: TLabel
      Left = 4
      Top = 348
      Width = 300
      Height = 30
      AutoSize = False
      WordWrap = True
      Caption = 'Total closing tax written down value of all depreciable assets'
    end
    object Edit722: TTaxEdit
      Tag = 722
      Left = 320
      Top = 344
      Width = 90
      Height = 21
      TabOrder = 11
      MaxLength = 8
      NumericType = ntCurrency
    end
    object ItemLbl12: TLabel
      Left = 4
      Top = 382
      Width = 300
      Height = 30
      AutoSize = False
      WordWrap = True
      Caption = 'Part B 2: Are you eligible for the small business interim depreciation measures?'
    end
    object Check723: TCheckBox
      Tag = 723
      Left = 320
      Top = 378
      Width = 45
      Height = 17
      Caption = 'No'
      TabOrder = 12
      OnClick = PairClick
    end
    object Check724: TCheckBox
      Tag = 724
      Left = 370
      Top = 378
      Width = 45
      Height = 17
      Caption = 'Yes'
      TabOrder = 13
      OnClick = PairClick
    end
    object ItemLbl13: TLabel
      Left = 4
      Top = 416
      Width = 300
      Height = 44
      AutoSize = False
      WordWrap = True
      Caption = 'Have you used accelerated depreciation rates for assets acquired since 11.45 a.m. on 21 September 1999?'
    end
    object Check725: TCheckBox
      Tag = 725
      Left = 320
      Top = 412
      Width = 45
      Height = 17
      Caption = 'No'
      TabOrder = 14
      OnClick = PairClick
    end
    object Check726: TCheckBox
      Tag = 726
      Left = 370
      Top = 412
      Width = 45
      Height = 17
      Caption = 'Yes'
      TabOrder = 15
      OnClick = PairClick
    end
    object ItemLbl14: TLabel
      Left = 4
      Top = 464
      Width = 300
      Height = 30
      AutoSize = False
      WordWrap = True
      Caption = 'Part B 3 low value pool: new assets added to pool'
    end
    object Edit727: TTaxEdit
      Tag = 727
      Left = 320
      Top = 460
      Width = 90
      Height = 21
      TabOrder = 16
      MaxLength = 8
      NumericType = ntCurrency
    end
    object ItemLbl15: TLabel
      Left = 4
      Top = 498
      Width = 300
      Height = 30
      AutoSize = False
      WordWrap = True
      Caption = 'Existing assets added to pool'
    end
    object Edit728: TTaxEdit
      Tag = 728
      Left = 320
      Top = 494
      Width = 90
      Height = 21
      TabOrder = 17
      MaxLength = 8
      NumericType = ntCurrency
    end
    object ItemLbl16: TLabel
      Left = 4
      Top = 532
      Width = 300
      Height = 30
      AutoSize = False
      WordWrap = True
      Caption = 'Closing balance of pool'
    end
    object Edit729: TTaxEdit
      Tag = 729
      Left = 320
      Top = 528
      Width = 90
      Height = 21
      TabOrder = 18
      MaxLength = 8
      NumericType = ntCurrency
    end
    object ItemLbl17: TLabel
      Left = 4
      Top = 566
      Width = 300
      Height = 44
      AutoSize = False
      WordWrap = True
      Caption = 'Part B 4: Did you work out a new effective life for any of your assets acquired since 11.45 a.m. on 21 September 1999?'
    end
    object Check730: TCheckBox
      Tag = 730
      Left = 320
      Top = 562
      Width = 45
      Height = 17
      Caption = 'No'
      TabOrder = 19
      OnClick = PairClick
    end
    object Check731: TCheckBox
      Tag = 731
      Left = 370
      Top = 562
      Width = 45
      Height = 17
      Caption = 'Yes'
      TabOrder = 20
      OnClick = PairClick
    end
    object ItemLbl18: TLabel
      Left = 4
      Top = 614
      Width = 300
      Height = 30
      AutoSize = False
      WordWrap = True
      Caption = 'Total opening undeducted cost - depreciable assets excluding motor vehicles'
    end
    object Edit732: TTaxEdit
      Tag = 732
      Left = 320
      Top = 610
      Width = 90
      Height = 21
      TabOrder = 21
      MaxLength = 8
      NumericType = ntCurrency
    end
    object ItemLbl19: TLabel
      Left = 4
      Top = 648
      Width = 300
      Height = 30
      AutoSize = False
      WordWrap = True
      Caption = 'Total opening undeducted cost - motor vehicles'
    end
    object Edit733: TTaxEdit
      Tag = 733
      Left = 320
      Top = 644
      Width = 90
      Height = 21
      TabOrder = 22
      MaxLength = 8
      NumericType = ntCurrency
    end
  end
end
