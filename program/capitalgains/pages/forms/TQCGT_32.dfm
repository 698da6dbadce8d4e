object QCGT_32: TQCGT_32
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Reversal small bus. rollover'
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
      '<T1>If you have claimed the small business roll-over relief in a prior'
      'income year, did any of the following happen to the replacement CGT'
      'asset?<.>'
      ''
      '- J2 a change in the status of a CGT asset that was a replacement asset;'
      '- J3 a change of circumstances where a share or a trust interest was'
      '  a replacement asset.')
  end
end
