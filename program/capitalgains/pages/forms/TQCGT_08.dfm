object QCGT_08: TQCGT_08
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Section 1 Registration'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 16
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TitleLbl: TLabel
    Left = 8
    Top = 4
    Caption = 'Section 1 Registration'
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
  end
  object DescLabel: TLabel
    Left = 8
    Top = 24
    Width = 450
    Height = 16
    AutoSize = False
    Caption = 'No Asset Selected'
    Font.Name = 'Arial'
    Font.Height = -12
    Font.Style = [fsBold]
  end
  object Label1: TLabel
    Left = 8
    Top = 52
    Caption = 'Description of the asset or event:'
  end
  object DescEdit: TTaxEdit
    Tag = 710
    Left = 200
    Top = 48
    Width = 250
    Height = 21
    TabOrder = 0
    MaxLength = 40
    CorvathDataType = cvAddressText
    OnExit = DescEditExit
  end
  object TypeLabel: TLabel
    Left = 8
    Top = 80
    Caption = 'Registered asset type:'
  end
  object TypeTextComboBox: TComboBox
    Left = 200
    Top = 76
    Width = 250
    Height = 21
    Style = csDropDownList
    TabOrder = 1
    OnChange = TypeTextComboBoxChange
    OnEnter = TypeTextComboBoxEnter
    OnKeyPress = TypeTextComboBoxKeyPress
  end
  object TypeCodeComboBox: TComboBox
    Left = 200
    Top = 76
    Width = 50
    Height = 21
    Style = csDropDownList
    TabOrder = 2
    Visible = False
    OnChange = TypeTextComboBoxChange
  end
  object AcqLabel: TLabel
    Left = 8
    Top = 108
    Width = 300
    Height = 30
    AutoSize = False
    Caption = 'What was your date of acquisition of the CGT asset?'
    WordWrap = True
  end
  object DateofAcqEdit: TTaxEdit
    Tag = 726
    Left = 360
    Top = 108
    Width = 90
    Height = 21
    TabOrder = 3
    MaxLength = 10
    NumericType = ntDate
    ValidChars = '0..9,/'
    CorvathDataType = cvDate8
    OnExit = DateofAcqEditExit
  end
  object PreLegalLabel: TLabel
    Left = 8
    Top = 144
    Width = 300
    Height = 44
    AutoSize = False
    Caption = 'If this date is 21 September 1999 did the transaction occur after 11.45am legal time in the ACT on 21/9/1999?'
    WordWrap = True
  end
  object PreLegalYesCheckBox: TCheckBox
    Tag = 727
    Left = 330
    Top = 148
    Width = 50
    Height = 17
    Caption = 'Yes'
    Enabled = False
    TabOrder = 4
    OnClick = PreLegalYesCheckBoxClick
  end
  object PreLegalNoCheckBox: TCheckBox
    Tag = 728
    Left = 390
    Top = 148
    Width = 50
    Height = 17
    Caption = 'No'
    Enabled = False
    TabOrder = 5
    OnClick = PreLegalNoCheckBoxClick
  end
  object AdjCostbaseLabel: TLabel
    Left = 8
    Top = 196
    Width = 300
    Height = 44
    AutoSize = False
    Caption = 'Check this box if you have already calculated or adjusted the cost base and reduced cost base for this asset? In some circumstances this will be required.'
    WordWrap = True
  end
  object AdjCostbaseYesCheckBox: TCheckBox
    Tag = 1165
    Left = 330
    Top = 200
    Width = 50
    Height = 17
    Caption = 'Yes'
    TabOrder = 6
    OnClick = AdjCostbaseYesCheckBoxClick
  end
  object AdjCostbaseNoCheckBox: TCheckBox
    Tag = 1166
    Left = 390
    Top = 200
    Width = 50
    Height = 17
    Caption = 'No'
    TabOrder = 7
    Visible = False
    OnClick = AdjCostbaseNoCheckBoxClick
  end
  object NonAssPayLabel: TLabel
    Left = 8
    Top = 248
    Width = 300
    Height = 30
    AutoSize = False
    WordWrap = True
  end
  object NonAssPayYesCheckBox: TCheckBox
    Tag = 1167
    Left = 330
    Top = 252
    Width = 50
    Height = 17
    Caption = 'Yes'
    TabOrder = 8
    OnClick = NonAssPayYesCheckBoxClick
  end
  object NonAssPayNoCheckBox: TCheckBox
    Tag = 1168
    Left = 390
    Top = 252
    Width = 50
    Height = 17
    Caption = 'No'
    TabOrder = 9
    OnClick = NonAssPayNoCheckBoxClick
  end
end
