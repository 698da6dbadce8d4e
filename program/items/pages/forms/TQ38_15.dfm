object Q38_15: TQ38_15
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T6 - Tax Offsets - Zone or Overseas Forces'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 206
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 130
    Text.Strings = (
      '<S12;T1>Housekeeper<.>'
      ''
      '<T1>Did you have a housekeeper and were you either<.>'
      '<T1>- required to reduce your claim or<.>'
      '<T1>- unable to claim<.>'
      '<T1>for housekeeper tax offset because of FTB Part B?<.>')
  end
end
