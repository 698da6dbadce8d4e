object Q36_16a: TQ36_16a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T1 - Tax Offsets - Housekeeper'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 216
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
      '<S12;T1>Housekeeper<.>'
      ''
      '<T1>Did you have a dependent child under 16, or a dependent student under<.>'
      '<T1>25, and the separate net income of that child or student was less than<.>'
      '<T1>$1,786, or $282 plus $28.92 for each week you maintained that<.>'
      '<T1>dependant?<.>')
  end
end
