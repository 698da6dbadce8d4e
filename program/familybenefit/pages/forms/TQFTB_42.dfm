object QFTB_42: TQFTB_42
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 544
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 150
    Text.Strings = (
      '<S12;T1>Special circumstances<.>'
      ''
      '<T1>Did you or your spouse receive the blind rate of a social security'
      'pension, or the blind rate of a service pension or income support'
      'supplement, at any time from 1 July 2000 to 30 June 2001?<.>')
  end
  object CheckBoxBlindY: TCheckBox
    Left = 8
    Top = 330
    Width = 20
    Height = 17
    Tag = 1290
    Visible = False
    TabOrder = 0
  end
  object CheckBoxBlindN: TCheckBox
    Left = 40
    Top = 330
    Width = 20
    Height = 17
    Tag = 1299
    Visible = False
    TabOrder = 1
  end
end
