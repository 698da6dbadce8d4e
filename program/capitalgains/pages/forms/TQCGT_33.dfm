object QCGT_33: TQCGT_33
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Reversal small bus. rollover'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object DescLabel: TLabel
    Left = 8
    Top = 8
    Width = 450
    Height = 16
    AutoSize = False
    Caption = 'Reversal of small business rollover'
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 32
    Width = 450
    Height = 64
    Text.Strings = (
      'Enter one replacement asset on this page: what it is, the CGT event'
      'that happened to it and the capital gain that the reversal of the'
      'roll-over gives. Use a new worksheet for each further asset.')
  end
  object Label1: TLabel
    Left = 8
    Top = 112
    Caption = 'Description of the replacement asset'
  end
  object DescEdit: TTaxEdit
    Tag = 710
    Left = 230
    Top = 108
    Width = 220
    Height = 21
    TabOrder = 0
    MaxLength = 40
  end
  object Label2: TLabel
    Left = 8
    Top = 140
    Caption = 'CGT event'
  end
  object EventComboBox: TComboBox
    Left = 230
    Top = 136
    Width = 220
    Height = 21
    Style = csDropDownList
    TabOrder = 1
    Items.Strings = (
      'J2 - Change in status of a CGT asset that was a replacement asset in ' +
        'a roll-over under Subdivision 152-E '
      'J3 - A change happens in circumstances where a share in a company or ' +
        'an interest in a trust was a replacement asset in a roll-over under ' +
        'Subdivision 152-E ')
    OnChange = EventComboBoxChange
  end
  object CodeComboBox: TComboBox
    Left = 230
    Top = 136
    Width = 50
    Height = 21
    Style = csDropDownList
    TabOrder = 2
    Visible = False
    Items.Strings = (
      'J2'
      'J3')
  end
  object Label3: TLabel
    Left = 8
    Top = 168
    Caption = 'Capital gain'
  end
  object NetAmountEdit: TTaxEdit
    Tag = 717
    Left = 230
    Top = 164
    Width = 90
    Height = 21
    TabOrder = 3
    NumericType = ntCurrency
    MaxLength = 8
  end
  object RollOverLbl: TLabel
    Left = 8
    Top = 200
    Width = 300
    Height = 32
    AutoSize = False
    Caption = 'Is the gain eligible for a roll-over other than solely as a result ' +
      'of the small business replacement asset roll-over?'
    WordWrap = True
  end
  object RollOverYes: TCheckBox
    Tag = 720
    Left = 320
    Top = 204
    Width = 50
    Height = 17
    Caption = 'Yes'
    TabOrder = 4
    OnClick = RollOverYesClick
  end
  object RollOverNo: TCheckBox
    Tag = 721
    Left = 380
    Top = 204
    Width = 50
    Height = 17
    Caption = 'No'
    TabOrder = 5
    OnClick = RollOverNoClick
  end
  object AutomaticLbl: TLabel
    Left = 8
    Top = 240
    Caption = 'Is the roll-over automatic?'
  end
  object AutomaticYes: TCheckBox
    Tag = 722
    Left = 320
    Top = 240
    Width = 50
    Height = 17
    Caption = 'Yes'
    TabOrder = 6
    OnClick = AutomaticYesClick
  end
  object AutomaticNo: TCheckBox
    Tag = 723
    Left = 380
    Top = 240
    Width = 50
    Height = 17
    Caption = 'No'
    TabOrder = 7
    OnClick = AutomaticNoClick
  end
  object TaxEdit1: TTaxEdit
    Left = 8
    Top = 320
    Width = 121
    Height = 21
    TabOrder = 8
    Text = 'DO NOT DELETE'
    Visible = False
  end
end
