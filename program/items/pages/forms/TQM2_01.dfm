object QM2_01: TQM2_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'M2 - Other Items - Medicare Levy Surcharge'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 860
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 200
    Text.Strings = (
      '<S12;T1>M2 - Medicare levy surcharge<.>'
      ''
      '<T1>THIS QUESTION IS COMPULSORY FOR ALL TAXPAYERS<.>'
      ''
      'For the whole of 2000-2001, did you and all your dependants, including'
      'your spouse, have private patient hospital cover with a registered'
      'private health insurance fund?')
  end
  object Image1: TImage
    Tag = 1182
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
