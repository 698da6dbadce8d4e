object QCGT_11: TQCGT_11
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Section 2 Calculated/adjusted cost base'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 19
  VertScrollBar.Range = 420
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object DescLabel: TLabel
    Left = 8
    Top = 4
    Width = 434
    Height = 16
    AutoSize = False
    Caption = 'No Asset Selected'
    Font.Name = 'Arial'
    Font.Height = -12
    Font.Style = [fsBold]
  end
  object GroupLbl: TLabel
    Left = 8
    Top = 24
    Caption = 'Section 2 - Calculated/adjusted cost base '
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
  end
  object Label1: TLabel
    Left = 8
    Top = 44
    Width = 442
    Height = 30
    AutoSize = False
    Caption = 'This section should only be completed if you are required to or if you have already calculated or adjusted the cost base and reduced cost base for this asset.'
    WordWrap = True
  end
  object Label2: TLabel
    Left = 8
    Top = 84
    Caption = 'What is the date of the cost base calculation?'
  end
  object EffectiveDateEdit: TTaxEdit
    Tag = 729
    Left = 360
    Top = 80
    Width = 90
    Height = 21
    TabOrder = 0
    MaxLength = 10
    NumericType = ntDate
    ValidChars = '0..9,/'
    CorvathDataType = cvDate8
  end
  object Label3: TLabel
    Left = 8
    Top = 112
    Width = 340
    Height = 30
    AutoSize = False
    Caption = 'If the asset was subject to a roll-over, what was the date the original asset was acquired?'
    WordWrap = True
  end
  object DateofRolloverEdit: TTaxEdit
    Tag = 730
    Left = 360
    Top = 112
    Width = 90
    Height = 21
    TabOrder = 1
    MaxLength = 10
    NumericType = ntDate
    ValidChars = '0..9,/'
    CorvathDataType = cvDate8
    OnExit = DateofRolloverEditExit
  end
  object Label4: TLabel
    Left = 8
    Top = 148
    Width = 300
    Height = 30
    AutoSize = False
    Caption = 'Did this asset pass to you as a beneficiary of a deceased estate?'
    WordWrap = True
  end
  object DeceasedCheckBoxYes: TCheckBox
    Left = 330
    Top = 150
    Width = 50
    Height = 17
    Caption = 'Yes'
    Enabled = False
    TabOrder = 2
    OnClick = DeceasedCheckBoxYesClick
  end
  object DeceasedCheckBoxNo: TCheckBox
    Left = 390
    Top = 150
    Width = 50
    Height = 17
    Caption = 'No'
    Enabled = False
    TabOrder = 3
    OnClick = DeceasedCheckBoxNoClick
  end
  object Label5: TLabel
    Left = 8
    Top = 184
    Width = 300
    Height = 44
    AutoSize = False
    Caption = 'If this date is 21 September 1999 did the transaction occur after 11.45am legal time in the ACT on 21/9/1999?'
    WordWrap = True
  end
  object PreLegalYesCheckBox: TCheckBox
    Tag = 732
    Left = 330
    Top = 186
    Width = 50
    Height = 17
    Caption = 'Yes'
    Enabled = False
    TabOrder = 4
    OnClick = PreLegalYesCheckBoxClick
  end
  object PreLegalNoCheckBox: TCheckBox
    Tag = 733
    Left = 390
    Top = 186
    Width = 50
    Height = 17
    Caption = 'No'
    Enabled = False
    TabOrder = 5
    OnClick = PreLegalNoCheckBoxClick
  end
  object Label6: TLabel
    Left = 8
    Top = 240
    Caption = 'Cost element 1A - Indexed cost base of the asset'
  end
  object AssetIndCostBaseEdit: TTaxEdit
    Tag = 734
    Left = 360
    Top = 236
    Width = 90
    Height = 21
    Enabled = False
    TabOrder = 6
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
  end
  object Label7: TLabel
    Left = 8
    Top = 268
    Caption = 'Cost element 1B - Non-indexed cost base of the asset.'
  end
  object AssetDisCostBaseEdit: TTaxEdit
    Tag = 735
    Left = 360
    Top = 264
    Width = 90
    Height = 21
    TabOrder = 7
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
  end
  object Label8: TLabel
    Left = 8
    Top = 296
    Caption = 'Cost element 1C - Reduced cost base of the asset'
  end
  object AssetRedCostBaseEdit: TTaxEdit
    Tag = 736
    Left = 360
    Top = 292
    Width = 90
    Height = 21
    TabOrder = 8
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
  end
  object TaxEdit1: TTaxEdit
    Left = 8
    Top = 380
    Width = 121
    Height = 21
    TabOrder = 9
    Text = 'DO NOT DELETE'
    Visible = False
  end
end
