object QCGT_45a: TQCGT_45a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Personal use & collectables'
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
      '<T1>Did you own or have an interest in personal use or collectable assets'
      'during the income year whose capital gain or capital loss is not'
      'disregarded?<.>'
      ''
      'Collectables are such things as art, jewellery, antiques and coins;'
      'personal use assets are kept mainly for your own use or enjoyment.')
  end
end
