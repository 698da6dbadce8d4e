object Q42_03: TQ42_03
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T8 - Tax Offsets - Parent, Spouse''s Parent or Invalid Relative'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 94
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
      '<S12;T1>Maintenance shared<.>'
      ''
      '<T1>Did another person help you to maintain your dependant?<.>')
  end
end
