object Welcome06b: TWelcome06b
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Getting Started'
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 13
  VertScrollBar.Margin = 2
  OnShow = FormShow
  OnDestroy = FormDestroy
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 76
    Text.Strings = (
      '<S12;T1>Your personal details<.>'
      ''
      'Enter your name, date of birth and tax file number as they appear on'
      'your last notice of assessment, and choose Male or Female.')
  end
  object Label1: TLabel
    Left = 8
    Top = 96
    Caption = 'Title'
  end
  object TitleComboBox1: TComboBox
    Left = 166
    Top = 92
    Width = 145
    Height = 21
    Style = csDropDownList
    TabOrder = 0
    OnKeyPress = TitleComboBox1KeyPress
    OnEnter = TitleComboBox1Enter
  end
  object Label2: TLabel
    Left = 8
    Top = 126
    Caption = 'Family name'
  end
  object TaxEdit1: TTaxEdit
    Left = 166
    Top = 122
    Width = 220
    Height = 21
    TabOrder = 1
    Tag = 7
    MaxLength = 30
    Mandatory = True
    CorvathDataType = cvRestrictedNameText
  end
  object Label3: TLabel
    Left = 8
    Top = 156
    Caption = 'First given name'
  end
  object TaxEdit2: TTaxEdit
    Left = 166
    Top = 152
    Width = 150
    Height = 21
    TabOrder = 2
    Tag = 576
    MaxLength = 15
    CorvathDataType = cvRestrictedNameText
  end
  object Label4: TLabel
    Left = 8
    Top = 186
    Caption = 'Other given names'
  end
  object TaxEdit5: TTaxEdit
    Left = 166
    Top = 182
    Width = 220
    Height = 21
    TabOrder = 3
    Tag = 577
    MaxLength = 30
    CorvathDataType = cvRestrictedNameText
  end
  object Label5: TLabel
    Left = 8
    Top = 216
    Caption = 'Date of birth (dd/mm/yyyy)'
  end
  object TaxEdit3: TTaxEdit
    Left = 166
    Top = 212
    Width = 90
    Height = 21
    TabOrder = 4
    Tag = 27
    NumericType = ntDate
    CorvathDataType = cvDate8
  end
  object Label6: TLabel
    Left = 8
    Top = 246
    Caption = 'Tax file number'
  end
  object TaxEdit4: TTaxEdit
    Left = 166
    Top = 242
    Width = 120
    Height = 21
    TabOrder = 5
    Tag = 1
    MaxLength = 11
    NumericType = ntTFN
    CorvathDataType = cvNone
  end
  object RadioButton1: TRadioButton
    Left = 166
    Top = 276
    Width = 80
    Height = 17
    Caption = 'Male'
    TabOrder = 6
  end
  object RadioButton2: TRadioButton
    Left = 256
    Top = 276
    Width = 80
    Height = 17
    Caption = 'Female'
    TabOrder = 7
  end
end
