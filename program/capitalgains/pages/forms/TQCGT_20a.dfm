object QCGT_20a: TQCGT_20a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Section 6 Roll-over and exemption'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 22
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
    Caption = 'Section 6 - Roll-over and exemption'
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
  end
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 48
    Width = 310
    Height = 60
    Text.Strings = (
      '<s1>Is gain or loss resulting from this CGT event eligible'
      'for roll-over (other than solely as a result of the small'
      'business replacement asset roll-over concession)?'
      '<s2>Is gain or loss resulting from this CGT event eligible'
      'for roll-over?')
  end
  object Q2YesCheckBox: TCheckBox
    Tag = 720
    Left = 330
    Top = 52
    Width = 50
    Height = 17
    Caption = 'Yes'
    TabOrder = 0
    OnClick = Q2YesCheckBoxClick
  end
  object Q2NoCheckBox: TCheckBox
    Tag = 721
    Left = 390
    Top = 52
    Width = 50
    Height = 17
    Caption = 'No'
    TabOrder = 1
    OnClick = Q2NoCheckBoxClick
  end
  object Q3Label: TLabel
    Left = 8
    Top = 116
    Width = 300
    Height = 30
    AutoSize = False
    Caption = 'If ''Yes'' is roll-over automatic? .'
    WordWrap = True
  end
  object Q3YesCheckBox: TCheckBox
    Tag = 722
    Left = 330
    Top = 116
    Width = 50
    Height = 17
    Caption = 'Yes'
    Enabled = False
    TabOrder = 2
    OnClick = Q3YesCheckBoxClick
  end
  object Q3NoCheckBox: TCheckBox
    Tag = 723
    Left = 390
    Top = 116
    Width = 50
    Height = 17
    Caption = 'No'
    Enabled = False
    TabOrder = 3
    OnClick = Q3NoCheckBoxClick
  end
  object Q1CheckBox: TCheckBox
    Tag = 746
    Left = 8
    Top = 152
    Width = 440
    Height = 17
    Caption = 'Small business 15-year active asset exemption'
    TabOrder = 4
    OnClick = Q1CheckBoxClick
  end
  object ExemptionLbl: TLabel
    Left = 8
    Top = 174
    Width = 434
    Height = 30
    AutoSize = False
    Caption = 'Tick the box if the asset qualifies for the small business 15-year active asset exemption. Only an active asset can qualify.'
    WordWrap = True
  end
  object PResLabel1: TLabel
    Left = 8
    Top = 212
    Width = 300
    Height = 30
    AutoSize = False
    Caption = 'Number of days in your ownership period when the dwelling was not your main residence:'
    WordWrap = True
  end
  object PResNoofDaysEdit1: TTaxEdit
    Tag = 744
    Left = 360
    Top = 212
    Width = 90
    Height = 21
    TabOrder = 5
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
  end
  object PResLabel2: TLabel
    Left = 8
    Top = 248
    Width = 300
    Height = 30
    AutoSize = False
    Caption = 'Total number of days in your ownership period:'
    WordWrap = True
  end
  object PResNoofDaysEdit2: TTaxEdit
    Tag = 745
    Left = 360
    Top = 248
    Width = 90
    Height = 21
    TabOrder = 6
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
  end
  object TaxEdit1: TTaxEdit
    Left = 8
    Top = 400
    Width = 121
    Height = 21
    TabOrder = 7
    Text = 'DO NOT DELETE'
    Visible = False
  end
end
