object Q36_12a: TQ36_12a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T1 - Tax Offsets - Child-Housekeeper'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 205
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
      '<s1><S12;T1>Child-housekeeper<.>'
      ''
      '<T1>You cannot claim a child-housekeeper tax offset, as the SNI of your<.>'
      '<T1>child-housekeeper was over $5,741 and you did not have another<.>'
      '<T1>dependent child under 16 or dependent student under 25.<.>'
      '<s2><S12;T1>Child-housekeeper<.>'
      ''
      '<T1>You cannot claim a child-housekeeper tax offset, as the SNI of your<.>'
      '<T1>child-housekeeper was over $6,830 and you did have another dependent<.>'
      '<T1>child under 16 or dependent student under 25.<.>'
      '<s3><S12;T1>Child-housekeeper<.>'
      ''
      '<T1>You cannot claim a child-housekeeper tax offset, as you were entitled<.>'
      '<T1>to FTB Part B for the whole period you had a child-housekeeper during<.>'
      '<T1>2000-2001.<.>')
  end
end
