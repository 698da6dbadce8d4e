object Q36_11a: TQ36_11a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T1 - Tax Offsets - Child-Housekeeper'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 5
  OnCreate = FormCreate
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
      '<S12;T1>Child-housekeeper<.>'
      ''
      '<T1>Did you have another dependent child under 16 or student under 25 and<.>'
      '<T1>the separate net income (SNI) of that dependent child or student was<.>'
      '<T1>less than $1,786?<.>')
  end
end
