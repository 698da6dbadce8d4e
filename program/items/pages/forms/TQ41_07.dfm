object Q41_07: TQ41_07
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T2 - Tax Offsets - Senior Australians'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 223
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 330
    Text.Strings = (
      '<T1>You have advised that at 30 June 2001 you were a Senior Australian and<.>'
      '<T1>you have completed Income - Item 6.<.>'
      ''
      'No further information is needed for this tax offset.')
  end
end
