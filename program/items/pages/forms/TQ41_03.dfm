object Q41_03: TQ41_03
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T2 - Tax Offsets - Senior Australians'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 211
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 330
    Text.Strings = (
      '<T1>Have you been an Australian resident for 10 years OR do you have a<.>'
      '<T1>residence exemption for age pension purposes<.>'
      ''
      'For example, you may have a residence exemption when you came to'
      'Australia as a refugee and have been a resident for less than 10 years.')
  end
end
