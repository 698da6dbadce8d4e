object QCGT_43b: TQCGT_43b
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Real estate'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 330
    Text.Strings = (
      '<T1>Your main residence.<.>'
      ''
      'A capital gain or capital loss on the sale of your home is disregarded'
      'when it was your main residence for the whole time you owned it and'
      'was not used to produce income. When it was your main residence for'
      'part of that time only, or was used to produce income, enter it as'
      'real estate: the worksheet asks for the days it was not your main'
      'residence.')
  end
end
