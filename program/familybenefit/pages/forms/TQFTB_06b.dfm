object QFTB_06b: TQFTB_06b
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 539
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 20
    Text.Strings = (
      '<S12;T1>Your marital history<.>')
  end
  object TextLbl2: TTextLbl
    Left = 8
    Top = 40
    Width = 320
    Height = 24
    Text.Strings = (
      'Did you have a spouse on 1 July 2000?')
  end
  object Panel1: TPanel
    Left = 340
    Top = 40
    Width = 120
    Height = 30
    BevelOuter = bvNone
    Color = clWhite
    TabOrder = 0
    object RadioButton1: TRadioButton
      Left = 0
      Top = 4
      Width = 50
      Height = 17
      Tag = 1275
      Caption = 'Yes'
      TabOrder = 0
      OnClick = RadioClick
    end
    object RadioButton2: TRadioButton
      Left = 60
      Top = 4
      Width = 50
      Height = 17
      Tag = 1276
      Caption = 'No'
      TabOrder = 1
      OnClick = RadioClick
    end
  end
  object TextLbl3: TTextLbl
    Left = 8
    Top = 100
    Width = 320
    Height = 56
    Text.Strings = (
      'Were you widowed, or did you separate from your'
      'spouse, at any time after 1 July 2000 (including the'
      'period since the end of the income year)?')
  end
  object Panel2: TPanel
    Left = 340
    Top = 100
    Width = 120
    Height = 30
    BevelOuter = bvNone
    Color = clWhite
    TabOrder = 1
    object RadioButton3: TRadioButton
      Left = 0
      Top = 4
      Width = 50
      Height = 17
      Caption = 'Yes'
      TabOrder = 0
      OnClick = RadioClick
    end
    object RadioButton4: TRadioButton
      Left = 60
      Top = 4
      Width = 50
      Height = 17
      Caption = 'No'
      TabOrder = 1
      OnClick = RadioClick
    end
  end
  object TextLbl4: TTextLbl
    Left = 8
    Top = 180
    Width = 320
    Height = 40
    Text.Strings = (
      'Was your family a blended family at any time from'
      '1 July 2000 to 30 June 2001?')
  end
  object Panel3: TPanel
    Left = 340
    Top = 180
    Width = 120
    Height = 30
    BevelOuter = bvNone
    Color = clWhite
    TabOrder = 2
    object RadioButton5: TRadioButton
      Left = 0
      Top = 4
      Width = 50
      Height = 17
      Caption = 'Yes'
      TabOrder = 0
      OnClick = RadioClick
    end
    object RadioButton6: TRadioButton
      Left = 60
      Top = 4
      Width = 50
      Height = 17
      Caption = 'No'
      TabOrder = 1
      OnClick = RadioClick
    end
  end
  object CheckBox1253: TCheckBox
    Left = 8
    Top = 330
    Width = 20
    Height = 17
    Tag = 1253
    Visible = False
    TabOrder = 3
  end
  object CheckBox1255: TCheckBox
    Left = 38
    Top = 330
    Width = 20
    Height = 17
    Tag = 1255
    Visible = False
    TabOrder = 4
  end
  object CheckBox1254: TCheckBox
    Left = 68
    Top = 330
    Width = 20
    Height = 17
    Tag = 1254
    Visible = False
    TabOrder = 5
  end
  object CheckBox1256: TCheckBox
    Left = 98
    Top = 330
    Width = 20
    Height = 17
    Tag = 1256
    Visible = False
    TabOrder = 6
  end
end
