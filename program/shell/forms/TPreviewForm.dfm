object PreviewForm: TPreviewForm
  Left = 0
  Top = 0
  Caption = 'Preview'
  ClientHeight = 460
  ClientWidth = 640
  Font.Name = 'Arial'
  Font.Height = -13
  FormStyle = fsStayOnTop
  KeyPreview = True
  Position = poMainFormCenter
  WindowState = wsMaximized
  OnActivate = FormActivate
  OnClose = FormClose
  OnCloseQuery = FormCloseQuery
  OnCreate = FormCreate
  OnKeyDown = FormKeyDown
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 16
  object Panel2: TPanel
    Left = 0
    Top = 0
    Width = 640
    Height = 33
    Align = alTop
    ParentShowHint = False
    ShowHint = True
    object btnPrint: TSpeedButton
      Left = 4
      Top = 3
      Width = 48
      Height = 27
      Hint = 'Click this button to print your return'
      Caption = 'Print'
      OnClick = btnPrintClick
    end
    object AllBtn: TRadioButton
      Left = 58
      Top = 8
      Width = 40
      Height = 17
      Caption = 'All'
      Checked = True
      OnClick = AllBtnClick
    end
    object PagesBtn: TRadioButton
      Left = 100
      Top = 8
      Width = 58
      Height = 17
      Caption = 'Pages'
    end
    object TaxEdit1: TTaxEdit
      Left = 160
      Top = 5
      Width = 100
      Height = 22
      Alignment = taLeftJustify
    end
    object btnAllPage: TSpeedButton
      Left = 268
      Top = 3
      Width = 48
      Height = 27
      Hint = 'Makes the current page fit inside the window'
      Caption = 'Page'
      OnClick = btnAllPageClick
    end
    object btnPageWidth: TSpeedButton
      Left = 318
      Top = 3
      Width = 48
      Height = 27
      Hint = 'Makes the visible width of the current page fit inside the window'
      Caption = 'Width'
      OnClick = btnPageWidthClick
    end
    object btnFirst: TSpeedButton
      Left = 374
      Top = 3
      Width = 27
      Height = 27
      Hint = 'Display the first page'
      Caption = '|<'
      OnClick = btnFirstClick
    end
    object btnPrev: TSpeedButton
      Left = 402
      Top = 3
      Width = 27
      Height = 27
      Hint = 'Display the previous page'
      Caption = '<'
      OnClick = btnPrevClick
    end
    object btnNext: TSpeedButton
      Left = 430
      Top = 3
      Width = 27
      Height = 27
      Hint = 'Display the next page'
      Caption = '>'
      OnClick = btnNextClick
    end
    object btnLast: TSpeedButton
      Left = 458
      Top = 3
      Width = 27
      Height = 27
      Hint = 'Display the last page'
      Caption = '>|'
      OnClick = btnLastClick
    end
    object MaxPage: TLabel
      Left = 492
      Top = 8
      Width = 80
      Height = 16
      Caption = '###'
    end
    object BtnExit: TSpeedButton
      Left = 584
      Top = 3
      Width = 48
      Height = 27
      Hint = 'Close preview'
      Caption = 'Close'
      OnClick = BtnExitClick
    end
  end
  object ScrollBox1: TScrollBox
    Left = 0
    Top = 33
    Width = 640
    Height = 427
    Align = alClient
    Color = clBtnShadow
    object Image1: TImage
      Left = 0
      Top = 0
      Width = 100
      Height = 100
      AutoSize = True
      OnMouseDown = Image1MouseDown
    end
  end
end
