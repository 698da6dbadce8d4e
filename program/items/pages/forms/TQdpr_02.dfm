object Qdpr_02: TQdpr_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Depreciation'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 1139
  VertScrollBar.Range = 897
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TitleLbl: TTextLbl
    Left = 8
    Top = 4
    Width = 440
    Height = 45
    Text.Strings = (
      '<S12;T1>Depreciation worksheet<.>'
      'One worksheet for each depreciable asset. The list on the left holds'
      'the <C12;J1140>low-value pool<.> worksheet and your assets.')
  end
  object Label1: TLabel
    Left = 8
    Top = 61
    Caption = 'Description of the depreciable asset'
  end
  object edDesc: TTaxEdit
    Tag = 710
    Left = 230
    Top = 57
    Width = 210
    Height = 21
    TabOrder = 0
    MaxLength = 30
    OnChange = edAdjDetailsExit
    OnEnter = edAdjDetailsExit
    OnExit = edAdjDetailsExit
  end
  object Label2: TLabel
    Left = 8
    Top = 87
    Caption = 'Date acquired'
  end
  object edAcqDate: TTaxEdit
    Tag = 711
    Left = 230
    Top = 83
    Width = 90
    Height = 21
    TabOrder = 1
    NumericType = ntDate
    CorvathDataType = cvDate8
    OnEnter = edAdjDetailsExit
    OnExit = edAdjDetailsExit
  end
  object Label3: TLabel
    Left = 8
    Top = 113
    Caption = 'Depreciable cost'
  end
  object EdOrigCost: TTaxEdit
    Tag = 746
    Left = 230
    Top = 109
    Width = 90
    Height = 21
    TabOrder = 2
    NumericType = ntCurrency
    MaxLength = 8
    OnEnter = edAdjDetailsExit
    OnExit = edAdjDetailsExit
  end
  object Label4: TLabel
    Left = 8
    Top = 139
    Caption = 'Details of an adjustment to the cost'
  end
  object edAdjDetails: TTaxEdit
    Tag = 712
    Left = 230
    Top = 135
    Width = 210
    Height = 21
    TabOrder = 3
    MaxLength = 30
    ValidChars = 'A..Z,a..z,0..9, ,`,!,@,#,$,%,&,(,),_,-,=,{,},[,],\,;,:,'',",,,.,?,/'
    OnEnter = edAdjDetailsExit
    OnExit = edAdjDetailsExit
  end
  object Label5: TLabel
    Left = 8
    Top = 165
    Caption = 'Date of the adjustment'
  end
  object EdAdjDate: TTaxEdit
    Tag = 747
    Left = 230
    Top = 161
    Width = 90
    Height = 21
    TabOrder = 4
    NumericType = ntDate
    CorvathDataType = cvDate8
    OnEnter = edAdjDetailsExit
    OnExit = edAdjDetailsExit
  end
  object Label6: TLabel
    Left = 8
    Top = 191
    Caption = 'Amount of the adjustment'
  end
  object EdAdjCost: TTaxEdit
    Tag = 713
    Left = 230
    Top = 187
    Width = 90
    Height = 21
    TabOrder = 5
    NumericType = ntCurrency
    MaxLength = 8
    OnEnter = edAdjDetailsExit
    OnExit = edAdjDetailsExit
  end
  object Label7: TLabel
    Left = 8
    Top = 217
    Caption = 'Total depreciable costs less adjustments'
  end
  object edAmount: TTaxEdit
    Tag = 714
    Left = 230
    Top = 213
    Width = 90
    Height = 21
    TabOrder = 6
    NumericType = ntCurrency
    ReadOnly = True
  end
  object Label8: TLabel
    Left = 8
    Top = 243
    Caption = 'Asset type'
  end
  object AssetTypeComboBox: TComboBox
    Tag = 1116
    Left = 230
    Top = 239
    Width = 180
    Height = 21
    Style = csDropDownList
    TabOrder = 7
    Items.Strings = (
      'Motor vehicles'
      'Other than motor vehicles'
      'Buildings')
    OnChange = AssetTypeComboBoxChange
    OnEnter = AssetTypeComboBoxEnter
    OnExit = edAdjDetailsExit
    OnKeyPress = AssetTypeComboBoxKeyPress
  end
  object Label9: TLabel
    Left = 8
    Top = 269
    Caption = 'Private use %'
  end
  object edPrivUse: TTaxEdit
    Tag = 724
    Left = 230
    Top = 265
    Width = 60
    Height = 21
    TabOrder = 8
    Decimals = 2
    MaxVal = 100
    MaxLength = 6
    NumericType = ntPercentage
    Validate = True
    OnEnter = edAdjDetailsExit
    OnExit = edAdjDetailsExit
  end
  object Label10: TLabel
    Left = 8
    Top = 295
    Caption = 'Method'
  end
  object cbPrimeCost: TCheckBox
    Tag = 745
    Left = 230
    Top = 291
    Width = 100
    Height = 17
    Caption = 'Prime cost'
    TabOrder = 9
    OnClick = cbPrimeCostClick
    OnExit = edAdjDetailsExit
  end
  object CbDimValue: TCheckBox
    Tag = 1115
    Left = 330
    Top = 291
    Width = 120
    Height = 17
    Caption = 'Diminishing value'
    TabOrder = 10
    OnClick = CbDimValueClick
    OnExit = edAdjDetailsExit
  end
  object Label11: TLabel
    Left = 8
    Top = 321
    Caption = 'Effective life (years)'
  end
  object edEffLife: TTaxEdit
    Tag = 1120
    Left = 230
    Top = 317
    Width = 60
    Height = 21
    TabOrder = 11
    MaxLength = 6
    ValidChars = '0..9,.'
    OnEnter = edAdjDetailsExit
    OnExit = edAdjDetailsExit
  end
  object Label12: TLabel
    Left = 8
    Top = 347
    Caption = 'Have you calculated a new effective life for this asset?'
  end
  object cbNewEffLifeYes: TCheckBox
    Left = 230
    Top = 363
    Width = 60
    Height = 17
    Caption = 'Yes'
    TabOrder = 12
    OnClick = cbNewEffLifeYesClick
    OnExit = edAdjDetailsExit
  end
  object cbNewEffLifeNo: TCheckBox
    Left = 300
    Top = 363
    Width = 60
    Height = 17
    Caption = 'No'
    TabOrder = 13
    OnClick = cbNewEffLifeNoClick
    OnExit = edAdjDetailsExit
  end
  object Label13: TLabel
    Left = 8
    Top = 393
    Caption = 'Depreciation rate %'
  end
  object edRate: TTaxEdit
    Tag = 721
    Left = 230
    Top = 389
    Width = 60
    Height = 21
    TabOrder = 14
    Decimals = 2
    MaxVal = 100
    MaxLength = 6
    NumericType = ntPercentage
    Validate = True
    OnEnter = edAdjDetailsExit
    OnExit = edAdjDetailsExit
  end
  object Label14: TLabel
    Left = 8
    Top = 419
    Caption = 'Opening written down value'
  end
  object edOpenVal: TTaxEdit
    Tag = 715
    Left = 230
    Top = 415
    Width = 90
    Height = 21
    TabOrder = 15
    NumericType = ntCurrency
    MaxLength = 8
    OnEnter = edAdjDetailsExit
    OnExit = edAdjDetailsExit
  end
  object Label15: TLabel
    Left = 8
    Top = 445
    Caption = 'Opening undeducted cost'
  end
  object edOpenCost: TTaxEdit
    Tag = 716
    Left = 230
    Top = 441
    Width = 90
    Height = 21
    TabOrder = 16
    NumericType = ntCurrency
    MaxLength = 8
    OnEnter = edAdjDetailsExit
    OnExit = edAdjDetailsExit
  end
  object Label16: TLabel
    Left = 8
    Top = 471
    Caption = 'Depreciation amount'
  end
  object edActPrimeCost: TTaxEdit
    Tag = 722
    Left = 230
    Top = 467
    Width = 90
    Height = 21
    TabOrder = 17
    NumericType = ntCurrency
    ReadOnly = True
  end
  object edActDimVal: TTaxEdit
    Tag = 723
    Left = 340
    Top = 467
    Width = 90
    Height = 21
    TabOrder = 18
    NumericType = ntCurrency
    ReadOnly = True
  end
  object Label17: TLabel
    Left = 8
    Top = 497
    Caption = 'Deductible amount'
  end
  object edDedAmt: TTaxEdit
    Tag = 725
    Left = 230
    Top = 493
    Width = 90
    Height = 21
    TabOrder = 19
    NumericType = ntCurrency
    ReadOnly = True
  end
  object Label18: TLabel
    Left = 8
    Top = 523
    Caption = 'Closing written down value'
  end
  object edCloseAmt: TTaxEdit
    Tag = 726
    Left = 230
    Top = 519
    Width = 90
    Height = 21
    TabOrder = 20
    NumericType = ntCurrency
    ReadOnly = True
  end
  object Label19: TLabel
    Left = 8
    Top = 549
    Caption = 'Closing undeducted cost'
  end
  object edCloseCost: TTaxEdit
    Tag = 727
    Left = 230
    Top = 545
    Width = 90
    Height = 21
    TabOrder = 21
    NumericType = ntCurrency
    ReadOnly = True
  end
  object Label20: TLabel
    Left = 8
    Top = 575
    Caption = 'Date of disposal'
  end
  object edDispDate: TTaxEdit
    Tag = 717
    Left = 230
    Top = 571
    Width = 90
    Height = 21
    TabOrder = 22
    NumericType = ntDate
    CorvathDataType = cvDate8
    OnEnter = edAdjDetailsExit
    OnExit = edAdjDetailsExit
  end
  object Label21: TLabel
    Left = 8
    Top = 601
    Caption = 'Termination value'
  end
  object edTerminVal: TTaxEdit
    Tag = 718
    Left = 230
    Top = 597
    Width = 90
    Height = 21
    TabOrder = 23
    NumericType = ntCurrency
    MaxLength = 8
    OnEnter = edAdjDetailsExit
    OnExit = edAdjDetailsExit
  end
  object Label22: TLabel
    Left = 8
    Top = 627
    Caption = 'Assessable balancing adjustment'
  end
  object edAssIncome: TTaxEdit
    Tag = 719
    Left = 230
    Top = 623
    Width = 90
    Height = 21
    TabOrder = 24
    NumericType = ntCurrency
    ReadOnly = True
  end
  object Label23: TLabel
    Left = 8
    Top = 653
    Caption = 'Deductible balancing adjustment'
  end
  object edDeduct: TTaxEdit
    Tag = 720
    Left = 230
    Top = 649
    Width = 90
    Height = 21
    TabOrder = 25
    NumericType = ntCurrency
    ReadOnly = True
  end
  object Label24: TLabel
    Left = 8
    Top = 679
    Width = 215
    Height = 28
    AutoSize = False
    Caption = 'Assessable balancing adjustment offset against other plant'
    WordWrap = True
  end
  object edBalOffset: TTaxEdit
    Tag = 728
    Left = 230
    Top = 675
    Width = 90
    Height = 21
    TabOrder = 26
    NumericType = ntCurrency
    MaxLength = 8
    OnEnter = edAdjDetailsExit
    OnExit = edAdjDetailsExit
  end
  object Label25: TLabel
    Left = 8
    Top = 719
    Width = 215
    Height = 28
    AutoSize = False
    Caption = 'Further balancing adjustment - assessable'
    WordWrap = True
  end
  object edBalAdjAss: TTaxEdit
    Tag = 1112
    Left = 230
    Top = 715
    Width = 90
    Height = 21
    TabOrder = 27
    NumericType = ntCurrency
    ReadOnly = True
  end
  object Label26: TLabel
    Left = 8
    Top = 759
    Width = 215
    Height = 28
    AutoSize = False
    Caption = 'Further balancing adjustment - deductible'
    WordWrap = True
  end
  object edBalAdjDed: TTaxEdit
    Tag = 1122
    Left = 230
    Top = 755
    Width = 90
    Height = 21
    TabOrder = 28
    NumericType = ntCurrency
    MaxLength = 8
    OnEnter = edAdjDetailsExit
    OnExit = edAdjDetailsExit
  end
  object Label27: TLabel
    Left = 8
    Top = 799
    Caption = 'Excluded from further balancing adjustment'
  end
  object FBAexclYes: TCheckBox
    Tag = 1113
    Left = 300
    Top = 795
    Width = 60
    Height = 17
    Caption = 'Yes'
    TabOrder = 29
    OnClick = FBAexclYesClick
    OnExit = edAdjDetailsExit
  end
  object FBAexclNo: TCheckBox
    Tag = 1114
    Left = 370
    Top = 795
    Width = 60
    Height = 17
    Caption = 'No'
    TabOrder = 30
    OnClick = FBAexclNoClick
    OnExit = edAdjDetailsExit
  end
  object HelpLbl: TTextLbl
    Left = 8
    Top = 829
    Width = 440
    Height = 60
    Color = 9502719
    Text.Strings = (
      'Enter the asset''s cost, the method and either its <C12;J1141>effective life<.> or'
      'the rate. Assets acquired on or before 20 September 1999 keep the rate'
      'you used before. Fill in the disposal details only for an asset you'
      'disposed of during the year.')
  end
end
