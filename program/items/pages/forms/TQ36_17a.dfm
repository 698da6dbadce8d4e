object Q36_17a: TQ36_17a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T1 - Tax Offsets - Housekeeper'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 206
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 120
    Text.Strings = (
      '<s1><S12;T1>Housekeeper<.>'
      ''
      '<T1>Based on the answers given, Morvane has determined that you are not<.>'
      '<T1>eligible to claim a housekeeper tax offset.<.>'
      '<s2><S12;T1>Housekeeper<.>'
      ''
      '<T1>You cannot claim a housekeeper tax offset, as you were entitled to FTB<.>'
      '<T1>Part B for the whole period you had a housekeeper during 2000-2001.<.>')
  end
end
