object QCGT_43a: TQCGT_43a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Real estate'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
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
      '<T1>Did you own or have an interest in real estate (including your home)'
      'during the income year?<.>'
      ''
      'Real estate is land, buildings and dwellings, your home included.')
  end
end
