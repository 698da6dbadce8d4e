object Q03_10: TQ03_10
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Allowances, earnings, tips, director''s fees etc.'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 120
    Text.Strings = (
      '<S12;T1>Item 2 - Allowances, earnings, tips, director''s fees etc.<.>'
      ''
      'Did you receive any income from working, whether or not it was shown on'
      'a payment summary: allowances, salary or wages from which no tax was'
      'withheld, tips and gratuities, consultation fees or honoraria?')
  end
  object Image1: TImage
    Tag = 928
    Left = 60
    Top = 313
    Width = 36
    Height = 37
    Cursor = crHandPoint
    OnClick = Image1Click
  end
  object TextLbl2: TTextLbl
    Left = 105
    Top = 323
    Width = 353
    Height = 20
    Cursor = crHandPoint
    Text.Strings = (
      'For <T1>important information<.>, click on <T1>Stop Sign<.>')
    OnClick = Image1Click
  end
end
