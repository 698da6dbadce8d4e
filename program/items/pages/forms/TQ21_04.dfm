object Q21_04: TQ21_04
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D1 - Deductions - Work Related Car Expenses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 266
  PixelsPerInch = 96
  TextHeight = 13
  object InfoLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 200
    Text.Strings = (
      '<T1>Method 2 - 12% of original value<.>'
      ''
      'You can use this method for a car that you used for more than 5,000'
      'business kilometres in the year, or would have used for more than'
      '5,000 business kilometres had you owned or leased it for the whole year.'
      ''
      'The claim is 12% of the cost price of the car, at most 12% of $55,134,'
      'reduced by the part of the year in which you did not own or lease it.'
      ''
      'You need no written evidence of your expenses, but you must be able to'
      'show how you worked out your business kilometres.')
  end
end
