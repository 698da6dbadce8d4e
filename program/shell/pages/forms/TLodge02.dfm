object Lodge02: TLodge02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Do you have to lodge a tax return?'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 3
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = YesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 341
    Font.Name = 'Arial'
    Font.Height = -12
    Text.Strings = (
      '<T1>Do you have to lodge a tax return this year?<.>'
      ''
      'There are a number of reasons why you may be required to lodge'
      'a tax return for the 2000-2001 income year. '
      ''
      'Click on <T1>Yes<.> if you are sure you need to lodge a tax return for the '
      '2000-2001 income year.'
      ''
      'Click on <T1>No<.> if you do not need to lodge or if you are unsure and '
      '<T2>Morvane<.> will check each reason to see if you need to lodge.')
  end
end
