object QFTB_09: TQFTB_09
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 550
  OnClick = PageClick
  OnCreate = FormCreate
  OnDestroy = FormDestroy
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TaxEditName: TTaxEdit
    Left = 8
    Top = 336
    Width = 40
    Height = 21
    Tag = 710
    Visible = False
    ReadOnly = True
    TabOrder = 0
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 4
    Width = 450
    Height = 20
    Text.Strings = (
      '<S12;T1>Dependant details<.>')
  end
  object Label1: TLabel
    Left = 8
    Top = 34
    Caption = 'Family name'
  end
  object TaxEdit741: TTaxEdit
    Left = 120
    Top = 30
    Width = 150
    Height = 21
    Tag = 741
    TabOrder = 1
    MaxLength = 30
    OnChange = NameChange
    OnClick = PageClick
    CorvathDataType = cvRestrictedNameText
  end
  object Label2: TLabel
    Left = 8
    Top = 60
    Caption = 'Given name'
  end
  object TaxEdit711: TTaxEdit
    Left = 120
    Top = 56
    Width = 150
    Height = 21
    Tag = 711
    TabOrder = 2
    MaxLength = 30
    OnClick = PageClick
    CorvathDataType = cvRestrictedNameText
  end
  object Label3: TLabel
    Left = 8
    Top = 86
    Caption = 'Other names'
  end
  object TaxEdit712: TTaxEdit
    Left = 120
    Top = 82
    Width = 150
    Height = 21
    Tag = 712
    TabOrder = 3
    MaxLength = 30
    OnClick = PageClick
    CorvathDataType = cvRestrictedNameText
  end
  object Label4: TLabel
    Left = 8
    Top = 112
    Caption = 'Date of birth'
  end
  object TaxEdit713: TTaxEdit
    Left = 120
    Top = 108
    Width = 150
    Height = 21
    Tag = 713
    TabOrder = 4
    MaxLength = 10
    NumericType = ntDate
    ValidChars = '0..9,/'
    OnClick = PageClick
    CorvathDataType = cvDate8
  end
  object Label5: TLabel
    Left = 8
    Top = 138
    Caption = 'Sex'
  end
  object Panel1: TPanel
    Left = 120
    Top = 134
    Width = 120
    Height = 24
    BevelOuter = bvNone
    Color = clWhite
    TabOrder = 5
    object RadioButton735: TRadioButton
      Left = 0
      Top = 3
      Width = 58
      Height = 17
      Tag = 735
      Caption = 'Male'
      TabOrder = 0
      OnClick = PageClick
    end
    object RadioButton736: TRadioButton
      Left = 60
      Top = 3
      Width = 58
      Height = 17
      Tag = 736
      Caption = 'Female'
      TabOrder = 1
      OnClick = PageClick
    end
  end
  object TextLbl2: TTextLbl
    Left = 8
    Top = 160
    Width = 320
    Height = 40
    Text.Strings = (
      'Was this dependant in full-time study for the whole'
      'income year?')
  end
  object Panel2: TPanel
    Left = 340
    Top = 160
    Width = 120
    Height = 24
    BevelOuter = bvNone
    Color = clWhite
    TabOrder = 6
    object RadioButton734: TRadioButton
      Left = 0
      Top = 3
      Width = 58
      Height = 17
      Tag = 734
      Caption = 'Yes'
      TabOrder = 0
      OnClick = PageClick
    end
    object RadioButton737: TRadioButton
      Left = 60
      Top = 3
      Width = 58
      Height = 17
      Tag = 737
      Caption = 'No'
      TabOrder = 1
      OnClick = PageClick
    end
  end
  object TextLbl3: TTextLbl
    Left = 8
    Top = 205
    Width = 320
    Height = 40
    Text.Strings = (
      'Has this dependant been overseas for a continuous'
      'period of 26 weeks or more since 1 July 1997?')
  end
  object Panel3: TPanel
    Left = 340
    Top = 205
    Width = 120
    Height = 24
    BevelOuter = bvNone
    Color = clWhite
    TabOrder = 7
    object RadioButton748: TRadioButton
      Left = 0
      Top = 3
      Width = 58
      Height = 17
      Tag = 748
      Caption = 'Yes'
      TabOrder = 0
      OnClick = PageClick
    end
    object RadioButton1100: TRadioButton
      Left = 60
      Top = 3
      Width = 58
      Height = 17
      Tag = 1100
      Caption = 'No'
      TabOrder = 1
      OnClick = PageClick
    end
  end
  object TextLbl4: TTextLbl
    Left = 8
    Top = 250
    Width = 320
    Height = 40
    Text.Strings = (
      'Was this dependant overseas at any time during the'
      'income year 1 July 2000 to 30 June 2001?')
  end
  object Panel4: TPanel
    Left = 340
    Top = 250
    Width = 120
    Height = 24
    BevelOuter = bvNone
    Color = clWhite
    TabOrder = 8
    object RadioButton749: TRadioButton
      Left = 0
      Top = 3
      Width = 58
      Height = 17
      Tag = 749
      Caption = 'Yes'
      TabOrder = 0
      OnClick = PageClick
    end
    object RadioButton1102: TRadioButton
      Left = 60
      Top = 3
      Width = 58
      Height = 17
      Tag = 1102
      Caption = 'No'
      TabOrder = 1
      OnClick = PageClick
    end
  end
end
