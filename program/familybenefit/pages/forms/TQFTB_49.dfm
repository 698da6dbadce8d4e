object QFTB_49: TQFTB_49
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 585
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object LabelName: TLabel
    Left = 8
    Top = 4
    Width = 450
    Caption = 'Initial Circumstance (AtStart) for'#13#10'DName'
    Font.Height = -14
    Font.Style = [fsBold]
    ParentFont = False
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 42
    Width = 450
    Height = 30
    Text.Strings = (
      '<s0>At the end of 1 July 2000, was this dependant:'
      '<s1>At the end of the day of birth, was this dependant:')
  end
  object TextLbl2: TTextLbl
    Left = 8
    Top = 76
    Width = 340
    Height = 20
    Text.Strings = (
      'in full time education?')
  end
  object PanelFullTimeEd: TPanel
    Left = 360
    Top = 72
    Width = 100
    Height = 24
    BevelOuter = bvNone
    Color = clWhite
    TabOrder = 0
    object RadioButton5: TRadioButton
      Left = 0
      Top = 3
      Width = 45
      Height = 17
      Caption = 'Yes'
      TabOrder = 0
      OnClick = StatusClick
    end
    object RadioButton6: TRadioButton
      Left = 50
      Top = 3
      Width = 45
      Height = 17
      Caption = 'No'
      TabOrder = 1
      OnClick = StatusClick
    end
  end
  object LabelFullTimeEd: TLabel
    Left = 8
    Top = 76
    Width = 450
    Caption = 'This dependant was in full time education for the whole income year'
    Visible = False
  end
  object TextLbl3: TTextLbl
    Left = 8
    Top = 102
    Width = 340
    Height = 20
    Text.Strings = (
      'receiving a pension, benefit or labour market payment?')
  end
  object Panel2: TPanel
    Left = 360
    Top = 98
    Width = 100
    Height = 24
    BevelOuter = bvNone
    Color = clWhite
    TabOrder = 1
    object RadioButton3: TRadioButton
      Left = 0
      Top = 3
      Width = 45
      Height = 17
      Caption = 'Yes'
      TabOrder = 0
      OnClick = StatusClick
    end
    object RadioButton4: TRadioButton
      Left = 50
      Top = 3
      Width = 45
      Height = 17
      Caption = 'No'
      TabOrder = 1
      OnClick = StatusClick
    end
  end
  object TextLbl4: TTextLbl
    Left = 8
    Top = 128
    Width = 340
    Height = 20
    Text.Strings = (
      'absent without your consent?')
  end
  object Panel3: TPanel
    Left = 360
    Top = 124
    Width = 100
    Height = 24
    BevelOuter = bvNone
    Color = clWhite
    TabOrder = 2
    object RadioButton1: TRadioButton
      Left = 0
      Top = 3
      Width = 45
      Height = 17
      Caption = 'Yes'
      TabOrder = 0
      OnClick = StatusClick
    end
    object RadioButton2: TRadioButton
      Left = 50
      Top = 3
      Width = 45
      Height = 17
      Caption = 'No'
      TabOrder = 1
      OnClick = StatusClick
    end
  end
  object TextLbl5: TTextLbl
    Left = 8
    Top = 154
    Width = 340
    Height = 20
    Text.Strings = (
      'an Australian resident or living with you?')
  end
  object Panel4: TPanel
    Left = 360
    Top = 150
    Width = 100
    Height = 24
    BevelOuter = bvNone
    Color = clWhite
    TabOrder = 3
    object RadioButton7: TRadioButton
      Left = 0
      Top = 3
      Width = 45
      Height = 17
      Caption = 'Yes'
      TabOrder = 0
      OnClick = StatusClick
    end
    object RadioButton9: TRadioButton
      Left = 50
      Top = 3
      Width = 45
      Height = 17
      Caption = 'No'
      TabOrder = 1
      OnClick = StatusClick
    end
  end
  object TextLbl6: TTextLbl
    Left = 8
    Top = 180
    Width = 340
    Height = 20
    Text.Strings = (
      'receiving payments under a prescribed education scheme?')
  end
  object Panel5: TPanel
    Left = 360
    Top = 176
    Width = 100
    Height = 24
    BevelOuter = bvNone
    Color = clWhite
    TabOrder = 4
    object RadioButton11: TRadioButton
      Left = 0
      Top = 3
      Width = 45
      Height = 17
      Caption = 'Yes'
      TabOrder = 0
      OnClick = StatusClick
    end
    object RadioButton10: TRadioButton
      Left = 50
      Top = 3
      Width = 45
      Height = 17
      Caption = 'No'
      TabOrder = 1
      OnClick = StatusClick
    end
  end
  object Panel6: TPanel
    Left = 8
    Top = 206
    Width = 450
    Height = 80
    BevelOuter = bvNone
    Color = clWhite
    TabOrder = 5
    object RBFullCareYes: TRadioButton
      Left = 0
      Top = 4
      Width = 200
      Height = 17
      Caption = 'Full care'
      TabOrder = 0
      OnClick = CareClick
    end
    object RBFullCareNo: TRadioButton
      Left = 0
      Top = 28
      Width = 200
      Height = 17
      Caption = 'Not in your care'
      TabOrder = 1
      OnClick = CareClick
    end
    object RadioButton8: TRadioButton
      Left = 0
      Top = 52
      Width = 120
      Height = 17
      Caption = 'Shared care'
      TabOrder = 2
      OnClick = CareClick
    end
    object Label2: TLabel
      Left = 130
      Top = 54
      Caption = 'shared care %'
    end
    object TaxEditAgreedPer: TTaxEdit
      Left = 220
      Top = 50
      Width = 50
      Height = 21
      Tag = 727
      TabOrder = 3
      MaxVal = 100
      MaxLength = 3
      NumericType = ntNumeric
      OnChange = TaxEditAgreedPerChange
      CorvathDataType = cvInteger
    end
  end
  object ButtonCalculate: TButton
    Left = 300
    Top = 290
    Width = 158
    Height = 25
    Caption = 'Calculate Shared Care'
    TabOrder = 6
    OnClick = ButtonCalculateClick
  end
  object TaxEditFTEd: TTaxEdit
    Left = 8
    Top = 336
    Width = 30
    Height = 21
    Tag = 728
    Visible = False
    TabOrder = 7
  end
  object TaxEditSS: TTaxEdit
    Left = 44
    Top = 336
    Width = 30
    Height = 21
    Tag = 730
    Visible = False
    TabOrder = 8
  end
  object TaxEditAWOL: TTaxEdit
    Left = 80
    Top = 336
    Width = 30
    Height = 21
    Tag = 731
    Visible = False
    TabOrder = 9
  end
  object TaxEditAussie: TTaxEdit
    Left = 116
    Top = 336
    Width = 30
    Height = 21
    Tag = 715
    Visible = False
    TabOrder = 10
  end
  object TaxEditPE: TTaxEdit
    Left = 152
    Top = 336
    Width = 30
    Height = 21
    Tag = 1104
    Visible = False
    TabOrder = 11
  end
end
