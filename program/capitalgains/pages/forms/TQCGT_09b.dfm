object QCGT_09b: TQCGT_09b
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '17 - Income - Capital gains'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 17
  VertScrollBar.Range = 440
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
    Caption = 'Section 8 - Self-calculated gain'
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 44
    Width = 442
    Height = 48
    Text.Strings = (
      '<s1>If you have a capital gain as a result of another CGT event that has'
      'happened to this interest in a trust other than a unit trust, complete'
      'the following details:')
  end
  object EventLabel: TLabel
    Left = 8
    Top = 100
    Caption = 'CGT event:'
  end
  object CGTEventTextComboBox: TComboBox
    Left = 150
    Top = 96
    Width = 300
    Height = 21
    Style = csDropDownList
    TabOrder = 0
    OnChange = CGTEventTextComboBoxChange
    OnEnter = CGTEventTextComboBoxEnter
    OnKeyPress = CGTEventTextComboBoxKeyPress
  end
  object CGTEventCodeComboBox: TComboBox
    Left = 150
    Top = 96
    Width = 50
    Height = 21
    Style = csDropDownList
    TabOrder = 1
    Visible = False
    OnChange = CGTEventTextComboBoxChange
  end
  object TypeLabel: TLabel
    Left = 8
    Top = 128
    Caption = 'Asset type:'
  end
  object TypeTextComboBox: TComboBox
    Left = 150
    Top = 124
    Width = 300
    Height = 21
    Style = csDropDownList
    TabOrder = 2
    OnChange = TypeTextComboBoxChange
    OnEnter = TypeTextComboBoxEnter
    OnKeyPress = TypeTextComboBoxKeyPress
  end
  object TypeCodeComboBox: TComboBox
    Left = 150
    Top = 124
    Width = 50
    Height = 21
    Style = csDropDownList
    TabOrder = 3
    Visible = False
    OnChange = TypeTextComboBoxChange
  end
  object SelfCalcIndGainLabel: TLabel
    Left = 8
    Top = 164
    Caption = 'Indexed gain'
  end
  object SelfCalcIndGainEdit: TTaxEdit
    Tag = 715
    Left = 240
    Top = 160
    Width = 90
    Height = 21
    TabOrder = 4
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
  end
  object SelfCalcDisGainLabel: TLabel
    Left = 8
    Top = 192
    Caption = 'Discount gain'
  end
  object SelfCalcDisGainEdit: TTaxEdit
    Tag = 716
    Left = 240
    Top = 188
    Width = 90
    Height = 21
    TabOrder = 5
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
  end
  object SelfCalcOthGainLabel: TLabel
    Left = 8
    Top = 220
    Caption = 'Non-indexed/non-discount gain'
  end
  object SelfCalcOthGainEdit: TTaxEdit
    Tag = 717
    Left = 240
    Top = 216
    Width = 90
    Height = 21
    TabOrder = 6
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
  end
  object SelfCalcLossLabel: TLabel
    Left = 8
    Top = 248
    Caption = 'Loss'
  end
  object SelfCalcLossEdit: TTaxEdit
    Tag = 718
    Left = 240
    Top = 244
    Width = 90
    Height = 21
    TabOrder = 7
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
  end
  object Q2Label: TLabel
    Left = 8
    Top = 276
    Width = 300
    Height = 30
    AutoSize = False
    Caption = 'Is gain or loss resulting from this CGT event eligible for roll-over?'
    WordWrap = True
  end
  object Q2YesCheckBox: TCheckBox
    Tag = 720
    Left = 330
    Top = 280
    Width = 50
    Height = 17
    Caption = 'Yes'
    Enabled = False
    TabOrder = 8
    OnClick = Q2YesCheckBoxClick
  end
  object Q2NoCheckBox: TCheckBox
    Tag = 721
    Left = 390
    Top = 280
    Width = 50
    Height = 17
    Caption = 'No'
    Enabled = False
    TabOrder = 9
    OnClick = Q2NoCheckBoxClick
  end
  object Q3Label: TLabel
    Left = 8
    Top = 316
    Caption = 'If ''Yes'' is roll-over automatic? .'
  end
  object Q3YesCheckBox: TCheckBox
    Tag = 722
    Left = 330
    Top = 316
    Width = 50
    Height = 17
    Caption = 'Yes'
    Enabled = False
    TabOrder = 10
    OnClick = Q3YesCheckBoxClick
  end
  object Q3NoCheckBox: TCheckBox
    Tag = 723
    Left = 390
    Top = 316
    Width = 50
    Height = 17
    Caption = 'No'
    Enabled = False
    TabOrder = 11
    OnClick = Q3NoCheckBoxClick
  end
  object Q1CheckBox: TCheckBox
    Tag = 746
    Left = 8
    Top = 348
    Width = 440
    Height = 17
    Caption = 'The asset qualifies for the small business 15-year active asset exemption'
    Enabled = False
    TabOrder = 12
    OnClick = Q1CheckBoxClick
  end
  object TaxEdit1: TTaxEdit
    Left = 8
    Top = 400
    Width = 121
    Height = 21
    TabOrder = 13
    Text = 'DO NOT DELETE'
    Visible = False
  end
end
