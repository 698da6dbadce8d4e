object Welcome06: TWelcome06
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Getting Started'
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 78
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 341
    Text.Strings = (
      '<S12;T1>Getting started<.>'
      ''
      'This return is for the 2000-01 income year: 1 July 2000 to 30 June'
      '2001.'
      ''
      'Your return is due by 31 October 2001. When you lodge with'
      'Morvane''2001 over the internet you may lodge it up to 30 November'
      '2001.'
      ''
      'Before you go on, have at hand your <C12;J78>tax file number<.> and the'
      'records of your income, deductions and tax offsets for the year.')
  end
end
